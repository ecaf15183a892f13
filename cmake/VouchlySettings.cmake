# Common settings for every target of our own code.
function(vouchly_apply_settings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII
        QT_NO_CAST_TO_ASCII
        QT_NO_URL_CAST_FROM_STRING
        QT_USE_QSTRINGBUILDER
        QT_NO_KEYWORDS)
endfunction()

# Adds a GoogleTest executable whose tests run under ctest with a layer label
# (unit, widgets, integration, e2e, robustness).
#   vouchly_add_test(NAME name LABEL layer SOURCES ... [LIBS ...])
function(vouchly_add_test)
    cmake_parse_arguments(ARG "" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    vouchly_apply_settings(${ARG_NAME})
    target_link_libraries(${ARG_NAME} PRIVATE vouchly_test_support ${ARG_LIBS})
    gtest_discover_tests(${ARG_NAME}
        DISCOVERY_MODE PRE_TEST
        TEST_PREFIX "${ARG_LABEL}."
        PROPERTIES
            LABELS ${ARG_LABEL}
            TIMEOUT ${ARG_TIMEOUT})
endfunction()
