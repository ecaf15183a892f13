# Compiles the translations of the text catalogue (.ts sources, editable with Qt
# Linguist) with lrelease at build time and embeds them as ":/i18n/vouchly_<lang>.qm".
function(vouchly_add_translations target)
    find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
    set(ts_files ${ARGN})
    qt_add_lrelease(${target} TS_FILES ${ts_files} NO_GLOBAL_TARGET QM_FILES_OUTPUT_VARIABLE qm_files)
    qt_add_resources(${target} "${target}_translations" PREFIX "/i18n" BASE "${CMAKE_CURRENT_BINARY_DIR}"
        FILES ${qm_files})
endfunction()

# Copies the Roboto faces from the system's fonts-roboto-unhinted into the build tree and
# embeds them as ":/fonts/Roboto-<face>.ttf"; the font files are not kept in the sources.
set(VOUCHLY_ROBOTO_DIR "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"
    CACHE PATH "Folder holding Roboto-Regular.ttf and its sibling faces")
function(vouchly_add_roboto_fonts target)
    set(font_files "")
    foreach(face Regular Italic Medium Bold)
        set(source "${VOUCHLY_ROBOTO_DIR}/Roboto-${face}.ttf")
        if(NOT EXISTS "${source}")
            message(FATAL_ERROR "Roboto-${face}.ttf not found in ${VOUCHLY_ROBOTO_DIR} "
                "(install fonts-roboto-unhinted or set VOUCHLY_ROBOTO_DIR)")
        endif()
        set(copy "${CMAKE_CURRENT_BINARY_DIR}/fonts/Roboto-${face}.ttf")
        add_custom_command(OUTPUT "${copy}"
            COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${copy}"
            DEPENDS "${source}"
            COMMENT "Copying Roboto-${face}.ttf")
        list(APPEND font_files "${copy}")
    endforeach()
    qt_add_resources(${target} "${target}_fonts" PREFIX "/fonts" BASE "${CMAKE_CURRENT_BINARY_DIR}/fonts"
        FILES ${font_files})
endfunction()
