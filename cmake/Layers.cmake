# The layers the build enforces. Each lower layer sees only its own folder and what it stands on, through a
# folder of its own in the build tree, and a check step before its compile fails on a forbidden include.

# <out> is set to an include folder in which only the named source folders are visible.
function(kiclash_layer_root out name)
  set(root "${CMAKE_BINARY_DIR}/layers/${name}")
  file(MAKE_DIRECTORY "${root}")
  foreach(folder IN LISTS ARGN)
    if(NOT EXISTS "${root}/${folder}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
    endif()
  endforeach()
  set(${out} "${root}" PARENT_SCOPE)
endfunction()

# kiclash_layer_check(<target> [NAME <check>] FOLDERS <folders...> ALLOW <include prefixes...>)
function(kiclash_layer_check target)
  cmake_parse_arguments(LAYER "" "NAME" "FOLDERS;ALLOW" ${ARGN})
  set(watched "")
  foreach(folder IN LISTS LAYER_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.h" "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND watched ${found})
  endforeach()
  set(name "${target}")
  if(LAYER_NAME)
    set(name "${LAYER_NAME}")
  endif()
  set(stamp "${CMAKE_BINARY_DIR}/layers/${name}.checked")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" "-DROOT=${CMAKE_SOURCE_DIR}" "-DLAYER=${name}" "-DFOLDERS=${LAYER_FOLDERS}"
            "-DALLOW=${LAYER_ALLOW}" "-DSTAMP=${stamp}" -P "${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake"
    DEPENDS ${watched} "${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake"
    COMMENT "Checking the includes of the ${name} layer" VERBATIM)
  add_custom_target(${name}_layer_check DEPENDS "${stamp}")
  add_dependencies(${target} ${name}_layer_check)
endfunction()
