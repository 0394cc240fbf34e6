# The programs `make dist` packs (tools/dist.sh): the editor and, once the
# build has a `zelt` target, the command-line companion. The list is written
# to release-programs.txt in the build folder, one full path a line.

# The version numbers for the programs' version resources
# (resources/versioninfo.rc2), from the project's one version.
configure_file(${PROJECT_SOURCE_DIR}/resources/version.h.in ${CMAKE_BINARY_DIR}/generated/version.h @ONLY)

function(zelt_release_programs)
  set(programs ZeltEditor2014)
  if(TARGET zelt)
    list(APPEND programs zelt)
    # The companion's version resource, unless its target brings one itself.
    get_target_property(resource_scripts zelt SOURCES)
    list(FILTER resource_scripts INCLUDE REGEX "\\.rc$")
    if(NOT resource_scripts)
      target_sources(zelt PRIVATE ${PROJECT_SOURCE_DIR}/resources/zelt_cli.rc)
    endif()
  endif()
  set(paths "")
  foreach(program IN LISTS programs)
    target_include_directories(${program} PRIVATE ${CMAKE_BINARY_DIR}/generated)
    # Runs from the unpacked zip with no DLL beside it, and carries no link
    # time in its header, so that the same sources give the same bytes.
    target_link_options(${program} PRIVATE -static -Wl,--no-insert-timestamp)
    string(APPEND paths "$<TARGET_FILE:${program}>\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/release-programs.txt CONTENT "${paths}")
endfunction()

# At the end of the configuration, when every target is known, wherever the
# companion's is defined.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL zelt_release_programs)
