# Runs the translations' checks on xx.po against fixture.pot: they must fail, saying
# exactly what xx.expected says.
execute_process(COMMAND ${PYTHON} ${TOOL} --template fixture.pot xx.po
    RESULT_VARIABLE status ERROR_VARIABLE faults OUTPUT_VARIABLE output)
file(READ xx.expected expected)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "the checks passed xx.po (status ${status})")
endif()
if(NOT faults STREQUAL expected)
    message(FATAL_ERROR "the checks said:\n${faults}\nnot:\n${expected}")
endif()
