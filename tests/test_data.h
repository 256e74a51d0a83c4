// Where the tests' data is (the golden pictures, the fuzz corpus): the tests
// folder of the source tree the binary was built from, so that a binary run
// by hand finds it as ctest's runs do; $LW_TEST_DATA names another.
#pragma once

#include <cstdlib>
#include <string>

inline std::string TestDataFolder() {
  const char* chosen = std::getenv("LW_TEST_DATA");
  return chosen && *chosen ? chosen : LW_TEST_DATA_DEFAULT;
}
