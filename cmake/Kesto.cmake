# kesto_library(<name> [extra link libraries]): a static library of every
# .cpp/.h in the current folder and below, named kesto_<name>. A folder that
# has no code yet makes no library.
set(KESTO_LIBRARIES "" CACHE INTERNAL "")

function(kesto_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT sources)
    return()
  endif()
  add_library(kesto_${name} STATIC ${sources})
  target_include_directories(kesto_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(kesto_${name} PUBLIC
      Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport ${ARGN})
  target_compile_options(kesto_${name} PRIVATE -Wall -Wextra)
  set(KESTO_LIBRARIES ${KESTO_LIBRARIES} kesto_${name} CACHE INTERNAL "")
endfunction()

# kesto_link_all(<target>): links every subsystem library, resolved as one
# group, so that subsystems may call each other in both directions.
function(kesto_link_all target)
  string(REPLACE ";" "," libs "${KESTO_LIBRARIES}")
  target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${libs}>")
endfunction()
