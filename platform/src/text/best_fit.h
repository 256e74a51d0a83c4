// The characters that code page 936 writes as a look-alike.
#pragma once

namespace lw {

// The character GBK has that the platform writes for one it lacks, or 0
// when it writes the default character.
char16_t LookAlikeOf(char16_t missing);

}  // namespace lw
