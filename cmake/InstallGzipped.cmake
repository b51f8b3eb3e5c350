# vintrel_install_gzipped(FILE DESTINATION [NAME])
# Compresses FILE at build time as Debian wants manual pages and documents:
# gzip at its best, with neither the file's name nor a time stamp inside, so
# that the same source gives the same bytes; the file made is dated by the
# build, which packaging clamps to the release's date, not by wherever FILE
# came from. Installs FILE.gz, or NAME.gz, to DESTINATION.
function(vintrel_install_gzipped file destination)
  get_filename_component(source ${file} ABSOLUTE)
  get_filename_component(name ${file} NAME)
  if(ARGC GREATER 2)
    set(name ${ARGV2})
  endif()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9 -n -c ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
  string(MAKE_C_IDENTIFIER "${name}_gz" target)
  add_custom_target(${target} ALL DEPENDS ${output})
  install(FILES ${output} DESTINATION ${destination})
endfunction()
