# Installs the build into a fresh prefix and checks the file list: the
# program, the command-line tool with its manual page and bash completion,
# the menu entry, the AppStream metadata and the icons, and nothing else
# (no libraries, headers or test programs).
#   cmake -D BUILD_DIR=<build> -D PREFIX=<empty dir> -P check_installed_files.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR PREFIX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(name vigenere-workbench)
set(icon_sides 16 24 32 48 64 128 256)
set(expected
  bin/${name}
  bin/vigenere
  share/man/man1/vigenere.1.gz
  share/man/de/man1/vigenere.1.gz
  share/bash-completion/completions/vigenere
  share/metainfo/org.example.vigenere_workbench.metainfo.xml
  share/applications/${name}.desktop
  share/icons/hicolor/scalable/apps/${name}.svg)
foreach(side IN LISTS icon_sides)
  list(APPEND expected share/icons/hicolor/${side}x${side}/apps/${name}.png)
endforeach()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}"
     "${PREFIX}/*")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed_lines "${installed}")
  string(REPLACE ";" "\n  " expected_lines "${expected}")
  message(FATAL_ERROR "installed:\n  ${installed_lines}\n"
                      "expected:\n  ${expected_lines}")
endif()

# The programs are executable and find every library they link; the
# command-line tool links no Qt.
find_program(LDD ldd)
foreach(program ${name} vigenere)
  execute_process(COMMAND test -x "${PREFIX}/bin/${program}"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "bin/${program} is not executable")
  endif()
  if(LDD)
    execute_process(COMMAND "${LDD}" "${PREFIX}/bin/${program}"
                    OUTPUT_VARIABLE libraries RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR libraries MATCHES "not found")
      message(FATAL_ERROR "bin/${program} misses libraries:\n${libraries}")
    endif()
    if(program STREQUAL "vigenere" AND libraries MATCHES "Qt6")
      message(FATAL_ERROR "bin/vigenere links Qt:\n${libraries}")
    endif()
  endif()
endforeach()
# The tool answers --help.
execute_process(COMMAND "${PREFIX}/bin/vigenere" --help
                OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT help MATCHES "^Aufruf: vigenere")
  message(FATAL_ERROR "bin/vigenere --help failed (${result}):\n${help}")
endif()

# Each PNG is a PNG of its folder's size (width and height in the IHDR).
foreach(side IN LISTS icon_sides)
  set(png "${PREFIX}/share/icons/hicolor/${side}x${side}/apps/${name}.png")
  file(READ "${png}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL side
     OR NOT height EQUAL side)
    message(FATAL_ERROR "${png}: not a ${side}x${side} PNG "
                        "(${signature}, ${width}x${height})")
  endif()
endforeach()
file(READ "${PREFIX}/share/icons/hicolor/scalable/apps/${name}.svg" svg)
if(NOT svg MATCHES "<svg ")
  message(FATAL_ERROR "the scalable icon is no SVG")
endif()

# The menu entry starts the installed program by name, shows the installed
# icon, reads German and sits in the Education and Utility menus.
set(desktop "${PREFIX}/share/applications/${name}.desktop")
file(READ "${desktop}" entry)
set(entry "\n${entry}")
foreach(line
    "[Desktop Entry]"
    "Type=Application"
    "Name=Vigenère- und Beaufort-Verschlüsselung"
    "Exec=${name}"
    "Icon=${name}")
  string(FIND "${entry}" "\n${line}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${desktop} lacks the line ${line}")
  endif()
endforeach()
# Apart, as a semicolon would split the line in a list.
if(NOT entry MATCHES "\nCategories=Education;Utility;\n")
  message(FATAL_ERROR "${desktop} is not in Education and Utility")
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate:\n${output}")
  endif()
endif()

# The manual page, the completion and the AppStream metadata against the
# installed tool.
execute_process(
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/check_cli_files.sh" "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "check_cli_files.sh:\n${output}")
endif()

message(STATUS "installed as expected: ${installed}")
