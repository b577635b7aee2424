# Makes the demo databases of a test run: -DMKDB=<kesto-mkdb> -DOUT=<folder>
# -DDB=<the repository's db/ folder>. Each is written under a scratch name and
# renamed, so a test never copies half a database.
file(MAKE_DIRECTORY ${OUT})
foreach(pair "db1.mdb;projects" "db2.mdb;settings")
  list(GET pair 0 name)
  list(GET pair 1 schema)
  file(REMOVE ${OUT}/${name} ${OUT}/${name}.part)
  execute_process(COMMAND ${MKDB} ${OUT}/${name}.part ${DB}/${schema}.sql ${DB}/${schema}_demo.sql
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kesto-mkdb failed for ${name}")
  endif()
  file(RENAME ${OUT}/${name}.part ${OUT}/${name})
endforeach()
