# The banner decoder, as the target JPEG::JPEG. On Linux it is the system's
# libjpeg. A Windows program carries its own: a static libjpeg-turbo that this
# build makes from Debian's source package (or from LANXIU_LIBJPEG_SOURCE),
# with only what decoding the banner can need (see libjpeg/trim.cmake).
if(NOT WIN32)
  find_package(JPEG REQUIRED)
  return()
endif()

set(LANXIU_LIBJPEG_SOURCE "" CACHE PATH
    "A libjpeg-turbo source tree for the Windows build; empty: Debian's source package")
set(LANXIU_DOWNLOADS "${PROJECT_SOURCE_DIR}/build/downloads" CACHE PATH
    "Where source packages are downloaded once, for every build folder")

include(ExternalProject)
# The same compiler as the program's, cross or not.
set(toolchain -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER})
if(CMAKE_TOOLCHAIN_FILE)
  list(APPEND toolchain -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE})
endif()
set(prefix ${CMAKE_BINARY_DIR}/libjpeg)
set(source_dir ${prefix}/source)
set(build_dir ${prefix}/build)
set(library ${prefix}/lib/libjpeg.a)

# Separate sections let the linker drop what decoding never reaches, and
# link-time optimisation trims the rest across the library's files (1.5 KB;
# the program's own files stay out of it, as Debian's mingw-w64 GCC 12 stops
# on them with an internal compiler error). The C
# runtime's own printf (msvcrt.dll) instead of the static one, and no JPEGMEM
# variable read. 32-bit C code needs no unwind tables (longjmp there walks the
# SEH chain, not tables); 64-bit longjmp unwinds through them, so they stay.
set(c_flags "-Os -DNDEBUG -ffunction-sections -fdata-sections -D__USE_MINGW_ANSI_STDIO=0 \
-DNO_GETENV -ffile-prefix-map=${source_dir}=libjpeg -ffile-prefix-map=${build_dir}=libjpeg")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  string(APPEND c_flags " -fno-asynchronous-unwind-tables")
endif()

# Only the static library's target; under make, with the build's own jobs.
if(CMAKE_GENERATOR MATCHES "Makefiles")
  set(build_library $(MAKE) jpeg-static)
else()
  set(build_library ${CMAKE_COMMAND} --build <BINARY_DIR> --target jpeg-static)
endif()

ExternalProject_Add(libjpeg
  PREFIX ${prefix}
  SOURCE_DIR ${source_dir}
  BINARY_DIR ${build_dir}
  INSTALL_DIR ${prefix}
  DOWNLOAD_COMMAND ${CMAKE_COMMAND} -DDEST=${source_dir} -DDOWNLOADS=${LANXIU_DOWNLOADS}
                   -DSOURCE=${LANXIU_LIBJPEG_SOURCE} -P ${CMAKE_CURRENT_LIST_DIR}/libjpeg/fetch_source.cmake
  PATCH_COMMAND ${CMAKE_COMMAND} -DHEADER=${source_dir}/jmorecfg.h
                -P ${CMAKE_CURRENT_LIST_DIR}/libjpeg/trim.cmake
  # Only the decoder's library: no TurboJPEG API, no DLL, no arithmetic
  # coding, and no SIMD (it needs an assembler and makes the exe bigger; the
  # banner is decoded once).
  CMAKE_ARGS -Wno-dev
             ${toolchain}
             -DCMAKE_BUILD_TYPE=MinSizeRel
             -DCMAKE_C_FLAGS_MINSIZEREL=${c_flags}
             -DCMAKE_POLICY_DEFAULT_CMP0069=NEW
             -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON
             -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
             -DENABLE_SHARED=OFF
             -DWITH_TURBOJPEG=OFF
             -DWITH_SIMD=OFF
             -DWITH_ARITH_DEC=OFF
             -DWITH_ARITH_ENC=OFF
  BUILD_COMMAND ${build_library}
  INSTALL_COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/libjpeg.a <INSTALL_DIR>/lib/
          COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/jconfig.h <SOURCE_DIR>/jpeglib.h
                  <SOURCE_DIR>/jmorecfg.h <SOURCE_DIR>/jerror.h <INSTALL_DIR>/include/
  BUILD_BYPRODUCTS ${library}
  LOG_DOWNLOAD ON LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON)

# CMake checks an imported target's folders when it generates the build,
# before the library is built.
file(MAKE_DIRECTORY ${prefix}/include ${prefix}/lib)
add_library(JPEG::JPEG STATIC IMPORTED GLOBAL)
set_target_properties(JPEG::JPEG PROPERTIES IMPORTED_LOCATION ${library}
                                            INTERFACE_INCLUDE_DIRECTORIES ${prefix}/include)
add_dependencies(JPEG::JPEG libjpeg)
