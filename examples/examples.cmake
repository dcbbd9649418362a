# The examples, in the order the Examples menu lists them: each NAME is NAME.script (the
# session it opens) and NAME.example (its title, what to notice, the overlays and slopes
# to show). splinepad_embed_examples(OUTPUT) makes a C++ source that holds both files of
# each, byte for byte, at build time (script::embeddedExamples, in script/examples.h).
set(splinepad_examples runge endconditions wave outoforder fault fiftyone exact)
set(splinepad_examples_dir ${CMAKE_CURRENT_LIST_DIR})

function(splinepad_embed_examples output)
    set(files)
    foreach(name ${splinepad_examples})
        list(APPEND files ${splinepad_examples_dir}/${name}.script ${splinepad_examples_dir}/${name}.example)
    endforeach()
    string(REPLACE ";" "," names "${splinepad_examples}")
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DDIR=${splinepad_examples_dir} -DNAMES=${names}
                -P ${splinepad_examples_dir}/embed.cmake
        DEPENDS ${files} ${splinepad_examples_dir}/embed.cmake ${splinepad_examples_dir}/examples.cmake
        COMMENT "Embedding the examples")
endfunction()
