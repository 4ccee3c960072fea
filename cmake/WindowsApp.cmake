# Tavolin.exe: the Win32 layer, the resources drawn at build time and the symbol font shipped beside the exe.
enable_language(RC)

# The generators need fontTools. On Linux the system interpreter has it (Debian's python3-fonttools) while a
# pyenv or venv python found first on PATH usually does not, so point FindPython at it unless told otherwise.
if(CMAKE_HOST_UNIX AND NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
  set(Python3_EXECUTABLE /usr/bin/python3)
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
execute_process(COMMAND "${Python3_EXECUTABLE}" -c "import fontTools"
                RESULT_VARIABLE TAVOLIN_FONTTOOLS_MISSING OUTPUT_QUIET ERROR_QUIET)
if(TAVOLIN_FONTTOOLS_MISSING)
  message(FATAL_ERROR "${Python3_EXECUTABLE} cannot import fontTools, which builds the \"Pictaro IT\" font; "
                      "install it (Debian: python3-fonttools, elsewhere: pip install fonttools) or set Python3_EXECUTABLE.")
endif()

set(TAVOLIN_RESOURCE_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/resources)
set(TAVOLIN_RESOURCE_OUTPUT ${CMAKE_BINARY_DIR}/resources)
set(TAVOLIN_MAKE_OUTPUT_DIR ${CMAKE_COMMAND} -E make_directory ${TAVOLIN_RESOURCE_OUTPUT})

# The charm strip at each display scale the program draws its pictures for.
set(TAVOLIN_CHARMS)
foreach(percent 100 125 150 175 200)
  list(APPEND TAVOLIN_CHARMS ${TAVOLIN_RESOURCE_OUTPUT}/charms-${percent}.bmp)
endforeach()
set(TAVOLIN_ICON ${TAVOLIN_RESOURCE_OUTPUT}/tavolin.ico)
set(TAVOLIN_FONT "${TAVOLIN_RESOURCE_OUTPUT}/Pictaro IT.ttf")
set(TAVOLIN_FONT_BESIDE_EXE "${CMAKE_BINARY_DIR}/Pictaro IT.ttf")
set(TAVOLIN_IMAGE_SCRIPTS ${TAVOLIN_RESOURCE_SOURCE}/raster.py ${TAVOLIN_RESOURCE_SOURCE}/image_files.py)

# Each picture comes with a PNG preview beside it, for looking at the drawing. `target` is what the
# script is told to write (a file, or the folder of several), `outputs` the files it makes there; any
# further arguments are other files the script reads.
function(tavolin_draw_picture script target outputs preview comment)
  add_custom_command(
    OUTPUT ${outputs} ${preview}
    COMMAND ${TAVOLIN_MAKE_OUTPUT_DIR}
    COMMAND Python3::Interpreter -B ${TAVOLIN_RESOURCE_SOURCE}/${script} ${target} --preview ${preview}
    DEPENDS ${TAVOLIN_RESOURCE_SOURCE}/${script} ${TAVOLIN_IMAGE_SCRIPTS} ${ARGN}
    COMMENT "${comment}"
    VERBATIM)
endfunction()
tavolin_draw_picture(make_charms.py ${TAVOLIN_RESOURCE_OUTPUT} "${TAVOLIN_CHARMS}"
                     ${TAVOLIN_RESOURCE_OUTPUT}/charms-preview.png "Drawing the charm strips"
                     ${CMAKE_CURRENT_SOURCE_DIR}/src/bar/Charms.h)
tavolin_draw_picture(make_icon.py ${TAVOLIN_ICON} ${TAVOLIN_ICON} ${TAVOLIN_RESOURCE_OUTPUT}/tavolin-preview.png
                     "Drawing the program icon")
add_custom_command(
  OUTPUT ${TAVOLIN_FONT}
  COMMAND ${TAVOLIN_MAKE_OUTPUT_DIR}
  COMMAND Python3::Interpreter -B ${TAVOLIN_RESOURCE_SOURCE}/make_font.py ${TAVOLIN_FONT}
  DEPENDS ${TAVOLIN_RESOURCE_SOURCE}/make_font.py
  COMMENT "Building the Pictaro IT font"
  VERBATIM)
# The start-up screen looks for the font among the installed ones; shipping it beside the exe lets the user
# install it from there.
add_custom_command(
  OUTPUT ${TAVOLIN_FONT_BESIDE_EXE}
  COMMAND ${CMAKE_COMMAND} -E copy ${TAVOLIN_FONT} ${TAVOLIN_FONT_BESIDE_EXE}
  DEPENDS ${TAVOLIN_FONT}
  COMMENT "Putting the font beside Tavolin.exe"
  VERBATIM)

# The Win32 layer as a library, so that the benchmarks can drive the real windows too.
file(GLOB TAVOLIN_WIN32_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/win32/*.cpp)
list(FILTER TAVOLIN_WIN32_SOURCES EXCLUDE REGEX "/WinMain\\.cpp$")
add_library(tavolin_win32 STATIC ${TAVOLIN_WIN32_SOURCES})
target_include_directories(tavolin_win32 PUBLIC src ${TAVOLIN_RESOURCE_SOURCE})
target_compile_definitions(tavolin_win32 PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
# Only the libraries the start-up screen needs are imported; the other system DLLs load when first
# needed, through SystemCall (platform/win32/SystemFunction.h).
target_link_libraries(tavolin_win32 PUBLIC tavolin_core user32 gdi32 uuid)

# The compiled resources as one object, linked into Tavolin.exe and into the benchmark that drives its windows;
# the pictures are drawn by this target alone, so every program that links it waits for them.
set(TAVOLIN_RC ${TAVOLIN_RESOURCE_SOURCE}/tavolin.rc)
configure_file(${TAVOLIN_RESOURCE_SOURCE}/tavolin.manifest.in ${TAVOLIN_RESOURCE_OUTPUT}/tavolin.manifest @ONLY)
add_library(tavolin_resources OBJECT ${TAVOLIN_RC} ${TAVOLIN_CHARMS} ${TAVOLIN_ICON})
# The resource compiler does not report the files that ICON, BITMAP and RT_MANIFEST statements read.
set_source_files_properties(${TAVOLIN_RC} PROPERTIES OBJECT_DEPENDS
  "${TAVOLIN_CHARMS};${TAVOLIN_ICON};${TAVOLIN_RESOURCE_OUTPUT}/tavolin.manifest;${TAVOLIN_RESOURCE_SOURCE}/resource_ids.h;${CMAKE_BINARY_DIR}/generated/Version.h")
target_include_directories(tavolin_resources PRIVATE ${TAVOLIN_RESOURCE_SOURCE} ${TAVOLIN_RESOURCE_OUTPUT})
target_link_libraries(tavolin_resources PRIVATE tavolin_core)

add_executable(Tavolin WIN32 src/platform/win32/WinMain.cpp ${TAVOLIN_FONT_BESIDE_EXE})
target_link_libraries(Tavolin PRIVATE tavolin_win32 tavolin_resources)
# The exe lands directly in the build folder, also with multi-configuration generators (the generator
# expression keeps them from adding a folder per configuration).
set_target_properties(Tavolin PROPERTIES RUNTIME_OUTPUT_DIRECTORY $<1:${CMAKE_BINARY_DIR}>)

if(MINGW)
  # One self-contained exe: no MinGW runtime DLLs to ship; -municode picks the wWinMain entry point.
  target_link_options(Tavolin PRIVATE -municode -static -static-libgcc -static-libstdc++ -Wl,--gc-sections
                      $<$<CONFIG:MinSizeRel,Release>:-s>)
elseif(MSVC)
  # The static runtime, for the same reason; tavolin_core was created before this file was read, so it gets
  # the property directly. The manifest comes from tavolin.rc, so the linker must not make its own.
  set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
  set_target_properties(Tavolin tavolin_core tavolin_win32 PROPERTIES MSVC_RUNTIME_LIBRARY "${CMAKE_MSVC_RUNTIME_LIBRARY}")
  target_link_options(Tavolin PRIVATE /MANIFEST:NO)
endif()

# tavolin_windows_tool(<name> [WIN32] <source...>): one small self-contained Windows program in the build
# folder, linked like Tavolin.exe, for the end-to-end tests and the benchmarks that run it beside Tavolin.exe.
function(tavolin_windows_tool name)
  add_executable(${name} ${ARGN})
  target_compile_definitions(${name} PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY $<1:${CMAKE_BINARY_DIR}>)
  if(MINGW)
    target_link_options(${name} PRIVATE -municode -static -static-libgcc -static-libstdc++)
  elseif(MSVC)
    set_target_properties(${name} PROPERTIES MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
  endif()
endfunction()
