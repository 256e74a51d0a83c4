# Turns off the decoder facilities that the program never asks for, in the
# library's own configuration header (jmorecfg.h), so that their code is not
# compiled at all. Kept: baseline and progressive decoding (multi-scan files)
# with the accurate integer IDCT, the one method the program uses. Dropped:
# the fast and floating-point IDCTs, scaled output, merged (sloppy)
# upsampling, block smoothing of incomplete progressive pictures, colour
# quantisation and saving markers. Arithmetic coding goes through the build's
# own options (WITH_ARITH_DEC/ENC): such pictures are refused.
# Usage: cmake -DHEADER=jmorecfg.h -P trim.cmake
set(dropped DCT_IFAST_SUPPORTED DCT_FLOAT_SUPPORTED IDCT_SCALING_SUPPORTED
            UPSAMPLE_MERGING_SUPPORTED BLOCK_SMOOTHING_SUPPORTED QUANT_1PASS_SUPPORTED
            QUANT_2PASS_SUPPORTED SAVE_MARKERS_SUPPORTED)
file(READ "${HEADER}" text)
foreach(option IN LISTS dropped)
  string(REGEX REPLACE "\n#define ${option}([ \t\n])" "\n#undef ${option}\\1" trimmed "${text}")
  if(trimmed STREQUAL text)
    message(FATAL_ERROR "${HEADER} does not define ${option}: a new libjpeg-turbo? Check the list.")
  endif()
  set(text "${trimmed}")
endforeach()
file(WRITE "${HEADER}" "${text}")
