# Puts a libjpeg-turbo source tree into DEST: a copy of SOURCE when one is
# given, otherwise Debian's source package, downloaded once into DOWNLOADS
# (shared by every build folder) and unpacked with Debian's patches applied.
# apt-get source needs a deb-src entry in apt's sources (see the README).
# Usage: cmake -DDEST=dir -DDOWNLOADS=dir [-DSOURCE=dir] -P fetch_source.cmake
if(SOURCE)
  file(REMOVE_RECURSE "${DEST}")
  file(COPY "${SOURCE}/" DESTINATION "${DEST}")
  return()
endif()

file(MAKE_DIRECTORY "${DOWNLOADS}")
# Two build folders configured at once must not download into each other.
file(LOCK "${DOWNLOADS}/.lock" GUARD PROCESS TIMEOUT 600)
file(GLOB dsc "${DOWNLOADS}/libjpeg-turbo_*.dsc")
if(NOT dsc)
  execute_process(COMMAND apt-get source --download-only libjpeg-turbo
                  WORKING_DIRECTORY "${DOWNLOADS}" RESULT_VARIABLE failed OUTPUT_QUIET)
  file(GLOB dsc "${DOWNLOADS}/libjpeg-turbo_*.dsc")
  if(failed OR NOT dsc)
    message(FATAL_ERROR "Cannot download Debian's libjpeg-turbo source package: apt needs a "
                        "deb-src entry (see the README), or give a source tree with "
                        "-DLANXIU_LIBJPEG_SOURCE=<dir>.")
  endif()
endif()
list(GET dsc -1 dsc)
file(REMOVE_RECURSE "${DEST}")
# The checksums in the .dsc are checked; its signature only where the
# maintainer's key is installed.
execute_process(COMMAND dpkg-source -x "${dsc}" "${DEST}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
  message(FATAL_ERROR "dpkg-source could not unpack ${dsc}:\n${output}")
endif()
