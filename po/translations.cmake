# The translations: po/LL.po, one for each language, and the template po/splinepad.pot
# whose English they translate. splinepad_compile_translations(OUTPUT) checks every
# po/*.po (msgfmt --check, the placeholders, the mnemonics; see translations.py) and makes
# OUTPUT, the C++ table of texts::detail::translations(), at build time: a fault stops
# the build. Both editions compile the same table.
set(splinepad_po_dir ${CMAKE_CURRENT_LIST_DIR})
# Every translation complete: a missing, empty, fuzzy or stale entry is a fault (off, it
# shows in English: for a language in the making).
option(SPLINEPAD_TRANSLATIONS_COMPLETE "Every po/*.po must translate every entry of the template" ON)

function(splinepad_compile_translations output)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    find_program(SPLINEPAD_MSGFMT msgfmt)
    if(NOT SPLINEPAD_MSGFMT)
        message(FATAL_ERROR "msgfmt not found: install gettext (bash scripts/install-deps.sh)")
    endif()
    file(GLOB po_files CONFIGURE_DEPENDS ${splinepad_po_dir}/*.po)
    set(complete)
    if(SPLINEPAD_TRANSLATIONS_COMPLETE)
        set(complete --complete)
    endif()
    add_custom_command(OUTPUT ${output}
        COMMAND ${Python3_EXECUTABLE} ${splinepad_po_dir}/translations.py --template ${splinepad_po_dir}/splinepad.pot
                ${complete} --output ${output} ${po_files}
        DEPENDS ${po_files} ${splinepad_po_dir}/splinepad.pot ${splinepad_po_dir}/translations.py
        COMMENT "Checking and compiling the translations (po/*.po)")
endfunction()
