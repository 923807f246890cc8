# Turns the font and palette text files into a C++ source at build time:
#   cmake -DHEX_8X8=... -DHEX_8X16=... -DPALETTE=... -DOUTPUT=... -P embed_rom_data.cmake
# Every line is checked, so a damaged data file stops the build instead of drawing wrong glyphs.

# Reads a glyph file of 256 lines "CC:RRRR..." and leaves its bytes as "0x..," in out_var.
function(read_glyph_file path row_count out_var)
  file(STRINGS "${path}" lines)
  list(LENGTH lines line_count)
  if(NOT line_count EQUAL 256)
    message(FATAL_ERROR "${path}: ${line_count} glyph lines, 256 expected")
  endif()
  math(EXPR digit_count "${row_count} * 2")
  set(bytes "")
  set(expected 0)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9A-F][0-9A-F]):([0-9A-F]+)$")
      message(FATAL_ERROR "${path}: malformed line '${line}'")
    endif()
    set(rows "${CMAKE_MATCH_2}")
    math(EXPR code "0x${CMAKE_MATCH_1}")
    string(LENGTH "${rows}" length)
    if(NOT code EQUAL expected OR NOT length EQUAL digit_count)
      message(FATAL_ERROR "${path}: line '${line}' is not glyph ${expected} with ${row_count} rows")
    endif()
    string(REGEX REPLACE "([0-9A-F][0-9A-F])" "0x\\1," rows "${rows}")
    string(APPEND bytes "    ${rows}\n")
    math(EXPR expected "${expected} + 1")
  endforeach()
  set(${out_var} "${bytes}" PARENT_SCOPE)
endfunction()

# Reads the palette file of 256 lines "index r g b" (6-bit values).
function(read_palette_file path out_var)
  file(STRINGS "${path}" lines)
  list(LENGTH lines line_count)
  if(NOT line_count EQUAL 256)
    message(FATAL_ERROR "${path}: ${line_count} palette lines, 256 expected")
  endif()
  set(bytes "")
  set(expected 0)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)$")
      message(FATAL_ERROR "${path}: malformed line '${line}'")
    endif()
    if(NOT CMAKE_MATCH_1 EQUAL expected OR CMAKE_MATCH_2 GREATER 63 OR CMAKE_MATCH_3 GREATER 63 OR CMAKE_MATCH_4 GREATER 63)
      message(FATAL_ERROR "${path}: line '${line}' is not entry ${expected} with values 0-63")
    endif()
    string(APPEND bytes "    ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4},\n")
    math(EXPR expected "${expected} + 1")
  endforeach()
  set(${out_var} "${bytes}" PARENT_SCOPE)
endfunction()

read_glyph_file("${HEX_8X8}" 8 font_8x8)
read_glyph_file("${HEX_8X16}" 16 font_8x16)
read_palette_file("${PALETTE}" palette)

file(WRITE "${OUTPUT}.new" "// Generated at build time by fonts/embed_rom_data.cmake from the files in fonts/. Do not edit.
#include \"fonts/rom_data.h\"

namespace rt {

const uint8_t rom_font_8x8[256 * 8] = {
${font_8x8}};

const uint8_t rom_font_8x16[256 * 16] = {
${font_8x16}};

const uint8_t rom_palette_dac[256 * 3] = {
${palette}};

}  // namespace rt
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
