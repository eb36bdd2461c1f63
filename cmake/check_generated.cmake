# Fails when a generated source differs from what its generator makes of its data sheet, so a cell
# changed by hand in the source (or in the sheet without regenerating) is caught.
# Called with -DGENERATOR=<script> -DSHEET=<tsv> -DGENERATED=<source>.
find_program(PYTHON3 python3 REQUIRED)
execute_process(COMMAND ${PYTHON3} ${GENERATOR} ${SHEET}
  OUTPUT_VARIABLE _made RESULT_VARIABLE _rc ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${_err}")
endif()
file(READ ${GENERATED} _have)
if(NOT _made STREQUAL _have)
  message(FATAL_ERROR "${GENERATED} is not what ${GENERATOR} makes of ${SHEET}: regenerate it")
endif()
message(STATUS "${GENERATED} matches ${SHEET}")
