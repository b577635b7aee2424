# The program is built in layers that link one way:
#
#   platform            database, files, settings store, SQL scripts, locale, the
#                       user-dialogs interface (no widgets)
#   engine              catalog caches, messages, configuration, change log,
#                       application state, positions, calculation, drawing into
#                       images, report page model, optimisation, stock rules
#   forms               platform/widgets, app/widgets, the forms of each
#                       subsystem, and app (the main window) on top
#
# A folder holds one library of one layer. A subsystem folder that has both
# engine and forms keeps its engine part in an `engine/` sub-folder.
#
# kesto_engine_library(<name> [DEPS <libraries>...])
# kesto_forms_library(<name> [DEPS <libraries>...])
#   A static library kesto_<name> of the .cpp/.h files of the current folder
#   (not its sub-folders, which hold libraries of their own), linking DEPS.
#   Engine libraries link Qt Core, Gui and Sql; forms libraries also Widgets and
#   PrintSupport. A folder with no code yet makes no library.
#
# kesto_check_layers() (called once every library exists) fails the configure
# step when an engine library reaches Qt Widgets or a forms library, or when
# the libraries link in a cycle.

set(KESTO_ENGINE_LIBRARIES "" CACHE INTERNAL "")
set(KESTO_FORMS_LIBRARIES "" CACHE INTERNAL "")

function(_kesto_library name layer)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT sources)
    return()
  endif()
  set(deps "")
  foreach(d ${ARG_DEPS})
    if(TARGET ${d} OR d MATCHES "::")
      list(APPEND deps ${d})
    endif()
  endforeach()
  add_library(kesto_${name} STATIC ${sources})
  target_include_directories(kesto_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(layer STREQUAL "engine")
    target_link_libraries(kesto_${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Sql ${deps})
    set(KESTO_ENGINE_LIBRARIES ${KESTO_ENGINE_LIBRARIES} kesto_${name} CACHE INTERNAL "")
  else()
    target_link_libraries(kesto_${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Sql Qt6::Widgets
                          Qt6::PrintSupport ${deps})
    set(KESTO_FORMS_LIBRARIES ${KESTO_FORMS_LIBRARIES} kesto_${name} CACHE INTERNAL "")
  endif()
  target_compile_options(kesto_${name} PRIVATE -Wall -Wextra)
endfunction()

function(kesto_engine_library name)
  _kesto_library(${name} engine ${ARGN})
endfunction()

function(kesto_forms_library name)
  _kesto_library(${name} forms ${ARGN})
endfunction()

# Depth-first walk of the link graph from `target`; `stack` holds the path.
function(_kesto_walk target stack result_var)
  list(FIND stack ${target} seen)
  if(NOT seen EQUAL -1)
    list(APPEND stack ${target})
    string(REPLACE ";" " -> " path "${stack}")
    message(FATAL_ERROR "Libraries link in a cycle: ${path}")
  endif()
  list(APPEND stack ${target})
  set(reached ${target})
  if(TARGET ${target})
    get_target_property(imported ${target} IMPORTED)
    if(NOT imported)
      get_target_property(libs ${target} LINK_LIBRARIES)
      if(libs)
        foreach(l ${libs})
          if(TARGET ${l})
            _kesto_walk(${l} "${stack}" sub)
            list(APPEND reached ${sub})
          endif()
        endforeach()
      endif()
    endif()
  endif()
  list(REMOVE_DUPLICATES reached)
  set(${result_var} ${reached} PARENT_SCOPE)
endfunction()

function(kesto_check_layers)
  foreach(lib ${KESTO_ENGINE_LIBRARIES} ${KESTO_FORMS_LIBRARIES})
    _kesto_walk(${lib} "" reached)
    list(FIND KESTO_ENGINE_LIBRARIES ${lib} is_engine)
    if(is_engine EQUAL -1)
      continue()
    endif()
    foreach(r ${reached})
      if(r STREQUAL "Qt6::Widgets" OR r STREQUAL "Qt6::PrintSupport")
        message(FATAL_ERROR "Engine library ${lib} links ${r}")
      endif()
      list(FIND KESTO_FORMS_LIBRARIES ${r} is_forms)
      if(NOT is_forms EQUAL -1)
        message(FATAL_ERROR "Engine library ${lib} links the forms library ${r}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Every engine library, for the command-line tools and the engine's tests.
function(kesto_link_engine target)
  target_link_libraries(${target} PRIVATE ${KESTO_ENGINE_LIBRARIES})
endfunction()
