# Common settings for every target of our own code.
function(vouchly_apply_settings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII
        QT_NO_CAST_TO_ASCII
        QT_NO_URL_CAST_FROM_STRING
        QT_USE_QSTRINGBUILDER
        QT_NO_KEYWORDS)
    # Sources are globbed, and with Ninja AUTOMOC does not notice a header added later:
    # when the target's source list changes, drop its moc timestamp so moc runs again.
    get_target_property(sources ${target} SOURCES)
    if(sources)
        set(source_list "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt")
        set(previous "")
        if(EXISTS "${source_list}")
            file(READ "${source_list}" previous)
        endif()
        if(NOT previous STREQUAL "${sources}")
            file(WRITE "${source_list}" "${sources}")
            file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
        endif()
    endif()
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
