# Run at build time by the include check of one target (cmake/Kesto.cmake,
# kesto_check_includes): every header of src/ that the target's files include
# must belong to a library the target may use. ARGS names the file that sets
#   NAME     the target,
#   ROOT     the project's folder (its src/ holds the libraries),
#   FILES    the target's source files,
#   ALLOWED  the folders (relative to ROOT, e.g. src/model) whose headers it may include,
#   HINT     what to do about a fault (declare the library, or link it),
#   REFUSED  headers (relative to ROOT/src) it may not include even so,
#   STAMP    the file written when every include is allowed;
# and MAP the file that sets KESTO_OWNER_<folder> to the library of each folder.
# An include is looked up as the compiler does: beside the including file,
# then in src/. Headers outside src/ (Qt, the system, the tests' support) are
# not checked.

cmake_minimum_required(VERSION 3.25)
include(${ARGS})
set(SRC ${ROOT}/src)
include(${MAP})
file(REMOVE ${STAMP})

set(faults "")
set(refusals "")
foreach(f ${FILES})
  if(NOT f MATCHES "\\.(h|cpp)$" OR NOT EXISTS ${f})
    continue()
  endif()
  get_filename_component(here ${f} DIRECTORY)
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    if(NOT line MATCHES "include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    set(path ${CMAKE_MATCH_1})
    if(EXISTS ${here}/${path} AND NOT IS_DIRECTORY ${here}/${path})
      get_filename_component(header ${here}/${path} ABSOLUTE)
    elseif(EXISTS ${SRC}/${path} AND NOT IS_DIRECTORY ${SRC}/${path})
      get_filename_component(header ${SRC}/${path} ABSOLUTE)
    else()
      continue()
    endif()
    file(RELATIVE_PATH rel ${ROOT} ${header})
    if(NOT rel MATCHES "^src/")
      continue()
    endif()
    string(REGEX REPLACE "^src/" "" below ${rel})
    if(below IN_LIST REFUSED)
      file(RELATIVE_PATH shown ${ROOT} ${f})
      list(APPEND refusals "  ${shown} includes \"${path}\"")
      continue()
    endif()
    get_filename_component(folder ${rel} DIRECTORY)
    if(folder IN_LIST ALLOWED)
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${folder}" key)
    set(owner "${KESTO_OWNER_${key}}")
    if(owner STREQUAL "")
      set(owner "no library")
    endif()
    file(RELATIVE_PATH shown ${ROOT} ${f})
    list(APPEND faults "  ${shown} includes \"${path}\" of ${owner}")
  endforeach()
endforeach()

if(refusals)
  list(REMOVE_DUPLICATES refusals)
  string(REPLACE ";" "\n" refusals "${refusals}")
  message(FATAL_ERROR "${NAME} includes headers its library refuses (REFUSES in its CMakeLists.txt):\n${refusals}")
endif()
if(faults)
  list(REMOVE_DUPLICATES faults)
  string(REPLACE ";" "\n" faults "${faults}")
  message(FATAL_ERROR "${NAME} includes headers of libraries it does not ${HINT}:\n${faults}")
endif()
file(WRITE ${STAMP} "")
