# kaveo_embed_resources(<target> FUNCTION <name> [FORMS <dir>] [RESOURCES <dir>] [PICTURES <dir>])
# Makes a static library <target> from one generated source that holds every form description
# under FORMS (*.txt, *.dfm) and every file under RESOURCES (bitmaps, cursors, pictures, other
# data by extension), and defines `void <name>()`, which adds them to the resource store
# (platform/forms/ResourceStore.h). The generated header <name>.h declares it.
# PICTURES is the folder of the pictures that form descriptions include as binary values
# ({@picture FILE}, {@graphic FILE}, {@bitmaplist FILE...}: EmbedFiles.cmake); they are part
# of those descriptions only, not resources of their own, also when the folder lies inside
# RESOURCES.
set(KAVEO_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedFiles.cmake)

function(kaveo_embed_resources target)
  cmake_parse_arguments(ARG "" "FUNCTION;FORMS;RESOURCES;PICTURES" "" ${ARGN})
  set(forms "")
  set(resources "")
  set(pieces "")
  if(ARG_FORMS)
    file(GLOB_RECURSE forms CONFIGURE_DEPENDS ${ARG_FORMS}/*.txt ${ARG_FORMS}/*.dfm)
    list(FILTER forms EXCLUDE REGEX "/CMakeLists\\.txt$")
    list(SORT forms)
    # Pieces that descriptions include ({@include FILE}); not forms of their own.
    file(GLOB_RECURSE pieces CONFIGURE_DEPENDS ${ARG_FORMS}/*.inc)
  endif()
  if(ARG_RESOURCES)
    file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${ARG_RESOURCES}/*)
    list(FILTER resources EXCLUDE REGEX "/(CMakeLists\\.txt|README[^/]*)$")
    list(SORT resources)
  endif()
  set(pictures "")
  if(ARG_PICTURES)
    file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${ARG_PICTURES}/*)
    list(FILTER pictures EXCLUDE REGEX "/(CMakeLists\\.txt|README[^/]*)$")
    list(SORT pictures)
    if(resources)
      list(REMOVE_ITEM resources ${pictures})
    endif()
  endif()
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_gen)
  set(out_cpp ${out_dir}/${ARG_FUNCTION}.cpp)
  string(REPLACE ";" "|" forms_arg "${forms}")
  string(REPLACE ";" "|" resources_arg "${resources}")
  add_custom_command(
    OUTPUT ${out_cpp} ${out_dir}/${ARG_FUNCTION}.h
    COMMAND ${CMAKE_COMMAND} -DOUT_DIR=${out_dir} -DFUNCTION=${ARG_FUNCTION}
            "-DFORM_FILES=${forms_arg}" "-DRESOURCE_FILES=${resources_arg}"
            -DRESOURCE_ROOT=${ARG_RESOURCES} -DPICTURE_ROOT=${ARG_PICTURES}
            -DFORM_ROOT=${ARG_FORMS} -P ${KAVEO_EMBED_SCRIPT}
    DEPENDS ${forms} ${pieces} ${resources} ${pictures} ${KAVEO_EMBED_SCRIPT}
    COMMENT "Embedding resources into ${target}"
    VERBATIM)
  add_library(${target} STATIC ${out_cpp})
  target_include_directories(${target} PUBLIC ${out_dir} ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC platform_forms)
endfunction()
