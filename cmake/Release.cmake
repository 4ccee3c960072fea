# The release a Windows user downloads: the zip made by the target release_zip (scripts/package runs it),
# holding Tavolin.exe, the symbol font and README.txt in a folder "Tavolin". The same sources give the same
# bytes: no link time in the exe, and the zip's entries in a fixed order with the commit's time.
if(MINGW)
  target_link_options(Tavolin PRIVATE -Wl,--no-insert-timestamp)
endif()

# The user guide with the version in it and Notepad's CR LF line ends.
set(TAVOLIN_GUIDE ${CMAKE_BINARY_DIR}/README.txt)
configure_file(docs/README.txt.in ${TAVOLIN_GUIDE} @ONLY NEWLINE_STYLE CRLF)

# SOURCE_DATE_EPOCH in the environment gives the entries' time (scripts/package takes the commit's).
set(TAVOLIN_DIST ${CMAKE_BINARY_DIR}/dist)
add_custom_target(release_zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TAVOLIN_DIST}
  COMMAND Python3::Interpreter -B ${CMAKE_CURRENT_SOURCE_DIR}/scripts/lib/release_zip.py
          ${TAVOLIN_DIST}/Tavolin-${PROJECT_VERSION}-win64.zip Tavolin
          $<TARGET_FILE:Tavolin> ${TAVOLIN_FONT_BESIDE_EXE} ${TAVOLIN_GUIDE}
  DEPENDS Tavolin
  COMMENT "Packing ${TAVOLIN_DIST}/Tavolin-${PROJECT_VERSION}-win64.zip"
  VERBATIM)
