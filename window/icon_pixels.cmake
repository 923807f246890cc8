# Draws the packaged SVG icon at each size and writes its pixels as C++ arrays (R, G, B, A bytes,
# row by row), so that the window's icon has the same single source as the installed one.
# Run as: cmake -D SVG=... -D OUTPUT=... -D WORK=... -D RSVG_CONVERT=... -D CONVERT=... -D SIZES=16,32 -P icon_pixels.cmake
string(REPLACE "," ";" sizes "${SIZES}")
set(arrays "")
set(entries "")
foreach(size ${sizes})
  set(png ${WORK}/icon_${size}.png)
  set(rgba ${WORK}/icon_${size}.rgba)
  execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${SVG} -o ${png} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CONVERT} ${png} -depth 8 rgba:${rgba} COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${rgba} hex HEX)
  string(LENGTH "${hex}" length)
  math(EXPR expected "${size} * ${size} * 4 * 2")
  if(NOT length EQUAL expected)
    message(FATAL_ERROR "the ${size} px icon has ${length} hex digits, not ${expected}")
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const uint8_t icon_${size}[] = {${bytes}};\n")
  string(APPEND entries "    {${size}, icon_${size}},\n")
endforeach()
file(WRITE ${OUTPUT}.part "// Generated from the packaged icon at build time.
#include \"window/window_icon.h\"

namespace display {

namespace {

${arrays}
const IconImage images[] = {
${entries}};

}  // namespace

std::span<const IconImage> window_icon_images() { return images; }

}  // namespace display
")
file(RENAME ${OUTPUT}.part ${OUTPUT})
