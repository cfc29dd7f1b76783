# Every .cpp below the named folders; new files are picked up at the next build.
# A library with no source yet still builds, from an empty unit.
function(kiclash_sources out)
  set(all "${CMAKE_SOURCE_DIR}/cmake/Empty.cpp")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()
