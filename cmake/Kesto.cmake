# The program is built in layers that link one way:
#
#   platform            database, files, settings store, SQL scripts, locale, the
#                       user-dialogs interface (no widgets)
#   engine              catalog caches, messages, configuration, change log,
#                       application state, positions, calculation, drawing into
#                       images, report page model, optimisation, stock rules
#   forms               platform/widgets, app/widgets, then the forms ordered by
#                       use (src/CMakeLists.txt), and app (the main window) on top
#
# A folder holds one library of one layer. A subsystem folder that has both
# engine and forms keeps its engine part in an `engine/` sub-folder.
#
# kesto_engine_library(<name> [DEPS <libraries>...])
# kesto_forms_library(<name> [DEPS <libraries>...])
#   A static library kesto_<name> of the .cpp/.h/.qrc files of the current
#   folder (not its sub-folders, which hold libraries of their own). Engine
#   libraries link Qt Core, Gui and Sql; forms libraries also Widgets and
#   PrintSupport. DEPS names what the library's own files use: other kesto_
#   libraries, and imported targets (PkgConfig::X, SQLite::SQLite3).
#   A folder with no code yet is a planned library: it makes no target and is
#   listed as such when CMake configures.
#
#   The DEPS are only recorded here; kesto_link_layers() links them once every
#   library exists. The order in which src/CMakeLists.txt adds the folders is
#   the order of the floors: a library may name only libraries added before it.
#
# kesto_link_layers() (called once, after the last library) checks every
# declared dependency and stops the configure step, naming it, on
#   - a name that is no library or imported target (a misspelt name),
#   - a library that is planned but has no code yet,
#   - a cycle among the declared dependencies,
#   - an upward name: a library added later, or a forms library named by an
#     engine library;
# then links the dependencies, and fails when an engine library reaches Qt
# Widgets, PrintSupport or a forms library by any other link.
#
# Includes match the links. Every library builds only after a check, run at
# build time whenever one of its files changes (cmake/CheckIncludes.cmake),
# that each header of src/ its files include is its own or one of a library
# it declares; an undeclared include stops the build, naming the file, the
# header and its library. kesto_check_program_includes() gives the programs
# (the tests, benchmarks, tools, fuzz targets and the program itself) the same
# check against the libraries they link.

set(KESTO_ENGINE_LIBRARIES "" CACHE INTERNAL "")
set(KESTO_FORMS_LIBRARIES "" CACHE INTERNAL "")
set_property(GLOBAL PROPERTY KESTO_ALL_LIBRARIES "")
set_property(GLOBAL PROPERTY KESTO_PLANNED_LIBRARIES "")
set_property(GLOBAL PROPERTY KESTO_LAYERS_LINKED FALSE)
set(KESTO_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(KESTO_INCLUDE_CHECKS ${CMAKE_BINARY_DIR}/include-checks)

function(_kesto_library name layer)
  cmake_parse_arguments(ARG "" "" "DEPS;REFUSES" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kesto_${layer}_library(${name}): unexpected arguments "
                        "${ARG_UNPARSED_ARGUMENTS} (write DEPS before the dependencies)")
  endif()
  get_property(linked GLOBAL PROPERTY KESTO_LAYERS_LINKED)
  if(linked)
    message(FATAL_ERROR "kesto_${name} is declared after kesto_link_layers(); "
                        "add its folder in src/CMakeLists.txt before that call")
  endif()
  set(lib kesto_${name})
  get_property(all GLOBAL PROPERTY KESTO_ALL_LIBRARIES)
  if(lib IN_LIST all)
    message(FATAL_ERROR "${lib} is declared twice")
  endif()
  file(RELATIVE_PATH where ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY KESTO_ALL_LIBRARIES ${lib})
  set_property(GLOBAL PROPERTY KESTO_LAYER_${lib} ${layer})
  set_property(GLOBAL PROPERTY KESTO_DIR_${lib} ${where})
  # Other kesto_ libraries are linked once all exist; anything else must be an
  # imported target visible here (imported targets are local to a folder).
  set(libraries "")
  set(imported "")
  foreach(d ${ARG_DEPS})
    if(d MATCHES "^kesto_")
      list(APPEND libraries ${d})
    elseif(TARGET ${d})
      list(APPEND imported ${d})
    else()
      message(FATAL_ERROR "${lib} (${where}) declares ${d}, which is no library or imported target")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY KESTO_DEPS_${lib} "${libraries}")
  # Headers of a declared library that this one may still not include (paths
  # below src/), e.g. the application state for a library that takes its
  # inputs as arguments.
  set_property(GLOBAL PROPERTY KESTO_REFUSES_${lib} "${ARG_REFUSES}")

  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT sources)
    set_property(GLOBAL APPEND PROPERTY KESTO_PLANNED_LIBRARIES ${lib})
    return()
  endif()
  add_library(${lib} STATIC ${sources})
  target_include_directories(${lib} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(layer STREQUAL "engine")
    target_link_libraries(${lib} PUBLIC Qt6::Core Qt6::Gui Qt6::Sql ${imported})
    set(KESTO_ENGINE_LIBRARIES ${KESTO_ENGINE_LIBRARIES} ${lib} CACHE INTERNAL "")
  else()
    target_link_libraries(${lib} PUBLIC Qt6::Core Qt6::Gui Qt6::Sql Qt6::Widgets Qt6::PrintSupport
                          ${imported})
    set(KESTO_FORMS_LIBRARIES ${KESTO_FORMS_LIBRARIES} ${lib} CACHE INTERNAL "")
  endif()
  target_compile_options(${lib} PRIVATE -Wall -Wextra)
endfunction()

function(kesto_engine_library name)
  _kesto_library(${name} engine ${ARGN})
endfunction()

function(kesto_forms_library name)
  _kesto_library(${name} forms ${ARGN})
endfunction()

# Depth-first walk of the declared dependencies from `lib`; `stack` holds the
# path, and a library met again on it closes a cycle.
function(_kesto_declared_walk lib stack)
  list(FIND stack ${lib} seen)
  if(NOT seen EQUAL -1)
    list(SUBLIST stack ${seen} -1 loop)
    list(APPEND loop ${lib})
    string(REPLACE ";" " -> " path "${loop}")
    message(FATAL_ERROR "Libraries declare their dependencies in a cycle: ${path}")
  endif()
  get_property(done GLOBAL PROPERTY KESTO_ACYCLIC_${lib})
  if(done)
    return()
  endif()
  list(APPEND stack ${lib})
  get_property(all GLOBAL PROPERTY KESTO_ALL_LIBRARIES)
  get_property(deps GLOBAL PROPERTY KESTO_DEPS_${lib})
  foreach(d ${deps})
    if(d IN_LIST all)
      _kesto_declared_walk(${d} "${stack}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY KESTO_ACYCLIC_${lib} TRUE)
endfunction()

# Depth-first walk of the real link graph from `target`.
function(_kesto_link_walk target result_var)
  set(reached ${target})
  if(TARGET ${target})
    get_target_property(imported ${target} IMPORTED)
    if(NOT imported)
      get_target_property(libs ${target} LINK_LIBRARIES)
      if(libs)
        foreach(l ${libs})
          if(TARGET ${l})
            _kesto_link_walk(${l} sub)
            list(APPEND reached ${sub})
          endif()
        endforeach()
      endif()
    endif()
  endif()
  list(REMOVE_DUPLICATES reached)
  set(${result_var} ${reached} PARENT_SCOPE)
endfunction()

function(kesto_link_layers)
  get_property(all GLOBAL PROPERTY KESTO_ALL_LIBRARIES)
  get_property(planned GLOBAL PROPERTY KESTO_PLANNED_LIBRARIES)

  # A planned library's DEPS are an intention only: they are checked once it
  # has code.
  set(built ${all})
  list(REMOVE_ITEM built ${planned})

  # 1. Every declared name is known, and no library names a planned one.
  foreach(lib ${built})
    get_property(deps GLOBAL PROPERTY KESTO_DEPS_${lib})
    get_property(where GLOBAL PROPERTY KESTO_DIR_${lib})
    foreach(d ${deps})
      if(d IN_LIST planned)
        get_property(dwhere GLOBAL PROPERTY KESTO_DIR_${d})
        message(FATAL_ERROR "${lib} (${where}) declares ${d}, which is planned but has no code "
                            "yet (${dwhere}): declare it once the library is used")
      elseif(NOT d IN_LIST all)
        message(FATAL_ERROR "${lib} (${where}) declares ${d}, which is no library")
      endif()
    endforeach()
  endforeach()

  # 2. No cycle, then 3. no upward name.
  foreach(lib ${built})
    _kesto_declared_walk(${lib} "")
  endforeach()
  foreach(lib ${built})
    get_property(deps GLOBAL PROPERTY KESTO_DEPS_${lib})
    get_property(where GLOBAL PROPERTY KESTO_DIR_${lib})
    get_property(layer GLOBAL PROPERTY KESTO_LAYER_${lib})
    list(FIND all ${lib} own)
    foreach(d ${deps})
      if(NOT d IN_LIST all)
        continue()
      endif()
      get_property(dlayer GLOBAL PROPERTY KESTO_LAYER_${d})
      get_property(dwhere GLOBAL PROPERTY KESTO_DIR_${d})
      if(layer STREQUAL "engine" AND dlayer STREQUAL "forms")
        message(FATAL_ERROR "Engine library ${lib} (${where}) declares the forms library ${d} (${dwhere})")
      endif()
      list(FIND all ${d} other)
      if(other GREATER own)
        message(FATAL_ERROR "${lib} (${where}) declares ${d} (${dwhere}), which lies above it: "
                            "src/CMakeLists.txt adds ${dwhere} after ${where}")
      endif()
    endforeach()
  endforeach()

  # 4. Link what is declared.
  foreach(lib ${built})
    get_property(deps GLOBAL PROPERTY KESTO_DEPS_${lib})
    if(deps)
      target_link_libraries(${lib} PUBLIC ${deps})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY KESTO_LAYERS_LINKED TRUE)

  # 5. Whatever else was linked by hand, the engine stays below the forms.
  foreach(lib ${KESTO_ENGINE_LIBRARIES})
    _kesto_link_walk(${lib} reached)
    foreach(r ${reached})
      if(r STREQUAL "Qt6::Widgets" OR r STREQUAL "Qt6::PrintSupport")
        message(FATAL_ERROR "Engine library ${lib} links ${r}")
      endif()
      if(r IN_LIST KESTO_FORMS_LIBRARIES)
        message(FATAL_ERROR "Engine library ${lib} links the forms library ${r}")
      endif()
    endforeach()
  endforeach()

  # 6. Every library includes only what it declares.
  _kesto_write_include_owners()
  foreach(lib ${built})
    get_property(deps GLOBAL PROPERTY KESTO_DEPS_${lib})
    get_property(where GLOBAL PROPERTY KESTO_DIR_${lib})
    set(allowed ${where})
    foreach(d ${deps})
      get_property(dwhere GLOBAL PROPERTY KESTO_DIR_${d})
      list(APPEND allowed ${dwhere})
    endforeach()
    get_property(refused GLOBAL PROPERTY KESTO_REFUSES_${lib})
    _kesto_include_check(${lib} "${allowed}" "declare (${where}/CMakeLists.txt)" "${refused}")
  endforeach()

  if(planned)
    set(names "")
    foreach(p ${planned})
      get_property(pwhere GLOBAL PROPERTY KESTO_DIR_${p})
      list(APPEND names "${p} (${pwhere})")
    endforeach()
    string(REPLACE ";" ", " names "${names}")
    message(STATUS "Planned libraries with no code yet: ${names}")
  endif()
endfunction()

# The folder of each library, for the include check's messages.
function(_kesto_write_include_owners)
  get_property(all GLOBAL PROPERTY KESTO_ALL_LIBRARIES)
  set(text "")
  foreach(lib ${all})
    get_property(where GLOBAL PROPERTY KESTO_DIR_${lib})
    string(MAKE_C_IDENTIFIER "${where}" key)
    string(APPEND text "set(KESTO_OWNER_${key} ${lib})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${KESTO_INCLUDE_CHECKS}/owners.cmake CONTENT "${text}")
endfunction()

# _kesto_include_check(<target> <allowed src/ folders> <hint> [<refused headers>])
#   Makes <target> build only after its files pass cmake/CheckIncludes.cmake;
#   the refused headers (below src/) stop it even in an allowed folder.
#   The check runs again whenever one of the files, or what they may include,
#   changes.
function(_kesto_include_check target allowed hint)
  set(refused "${ARGV3}")
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(files "")
  foreach(s ${sources})
    if(s MATCHES "\\.(h|cpp)$" AND NOT s MATCHES "^\\$<")
      if(NOT IS_ABSOLUTE ${s})
        set(s ${dir}/${s})
      endif()
      if(EXISTS ${s})  # generated files are not checked
        list(APPEND files ${s})
      endif()
    endif()
  endforeach()
  if(NOT files)
    return()
  endif()
  set(args ${KESTO_INCLUDE_CHECKS}/${target}.cmake)
  set(stamp ${KESTO_INCLUDE_CHECKS}/${target}.stamp)
  file(CONFIGURE OUTPUT ${args} CONTENT
"set(NAME ${target})
set(ROOT [==[${PROJECT_SOURCE_DIR}]==])
set(FILES [==[${files}]==])
set(ALLOWED [==[${allowed}]==])
set(HINT [==[${hint}]==])
set(REFUSED [==[${refused}]==])
set(STAMP [==[${stamp}]==])
")
  add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DARGS=${args} -DMAP=${KESTO_INCLUDE_CHECKS}/owners.cmake
              -P ${KESTO_CMAKE_DIR}/CheckIncludes.cmake
      DEPENDS ${files} ${args} ${KESTO_INCLUDE_CHECKS}/owners.cmake ${KESTO_CMAKE_DIR}/CheckIncludes.cmake
      COMMENT "Checking the includes of ${target}"
      VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

# kesto_check_program_includes()
#   The include check for every program and support library of the build that
#   is no kesto_ library (the program, tools, tests, benchmarks, fuzz targets):
#   each may include the headers of the libraries it links, directly or
#   through others. Called once, after the last target.
function(kesto_check_program_includes)
  get_property(all GLOBAL PROPERTY KESTO_ALL_LIBRARIES)
  set(folders ${PROJECT_SOURCE_DIR})
  set(targets "")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(made DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND targets ${made})
    get_property(subs DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subs})
  endwhile()
  foreach(t ${targets})
    if(t IN_LIST all)
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "EXECUTABLE" AND NOT type STREQUAL "STATIC_LIBRARY")
      continue()
    endif()
    _kesto_link_walk(${t} reached)
    set(allowed "")
    foreach(r ${reached})
      if(r IN_LIST all)
        get_property(where GLOBAL PROPERTY KESTO_DIR_${r})
        list(APPEND allowed ${where})
      endif()
    endforeach()
    _kesto_include_check(${t} "${allowed}" "link")
  endforeach()
endfunction()

# The former name of kesto_link_layers().
function(kesto_check_layers)
  kesto_link_layers()
endfunction()

# Every engine library, for the command-line tools and the engine's tests.
function(kesto_link_engine target)
  target_link_libraries(${target} PRIVATE ${KESTO_ENGINE_LIBRARIES})
endfunction()

# The engine closure check: an executable that links every engine library
# whole, with no Qt Widgets or PrintSupport, so a widget or form symbol that
# any engine file reaches leaves an undefined reference and fails the build.
function(kesto_engine_closure_check target main)
  # The archives themselves go whole; linking the libraries as well brings
  # their own dependencies (Qt Core/Gui/Sql, SQLite, ...) after them.
  set(files "")
  foreach(lib ${KESTO_ENGINE_LIBRARIES})
    list(APPEND files $<TARGET_FILE:${lib}>)
  endforeach()
  add_executable(${target} ${main})
  target_link_libraries(${target} PRIVATE
      -Wl,--whole-archive ${files} -Wl,--no-whole-archive ${KESTO_ENGINE_LIBRARIES})
endfunction()
