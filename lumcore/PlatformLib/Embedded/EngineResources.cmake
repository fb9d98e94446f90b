# The resources compiled into lumcore: each file of data/ becomes a byte
# array that Cy_EngineResource.cpp includes. A file is converted again only
# when it changes, and only Cy_EngineResource.cpp is then rebuilt.
set(lum_engine_resource_files
  DEFAULT_ERR.xml DEFAULT_ERR.ko.xml DEFAULT_ERR.ja.xml
  DEFAULT_THEMECSS.css
  DEFAULT_ALERT.jfdl DEFAULT_CONFIRM.jfdl DEFAULT_USERCONFIRM.jfdl
  DEFAULT_SPLASH.png DEFAULT_WAITIMAGE.gif)
set(lum_engine_resource_dir ${CMAKE_CURRENT_BINARY_DIR}/EngineResource)
set(lum_engine_resource_outputs)
foreach(file IN LISTS lum_engine_resource_files)
  set(input ${CMAKE_CURRENT_LIST_DIR}/data/${file})
  set(output ${lum_engine_resource_dir}/${file}.inc)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -P ${CMAKE_CURRENT_LIST_DIR}/EmbedFile.cmake
    DEPENDS ${input} ${CMAKE_CURRENT_LIST_DIR}/EmbedFile.cmake
    COMMENT "Embedding ${file}"
    VERBATIM)
  list(APPEND lum_engine_resource_outputs ${output})
endforeach()
target_sources(lumcore PRIVATE ${lum_engine_resource_outputs})
target_include_directories(lumcore PRIVATE ${lum_engine_resource_dir})
