# cmake -DOUTPUT=FILE.cpp -DDIR=examples -DNAMES=a,b -P embed.cmake: writes the source of
# script::embeddedExamples(), each example's two files as arrays of their bytes (so that
# no byte of them needs escaping).
string(REPLACE "," ";" names "${NAMES}")

function(bytes_of path var)
    file(READ ${path} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," hex "${hex}")
    set(${var} "${hex}" PARENT_SCOPE)
endfunction()

set(text "// Made by examples/embed.cmake from the files of examples/: do not edit.\n")
string(APPEND text "#include \"script/examples.h\"\n\nnamespace script {\nnamespace {\n\n")
set(rows "")
set(i 0)
foreach(name ${names})
    bytes_of(${DIR}/${name}.script script_bytes)
    bytes_of(${DIR}/${name}.example info_bytes)
    string(APPEND text "constexpr char Script${i}[] = {${script_bytes}};\n")
    string(APPEND text "constexpr char Info${i}[] = {${info_bytes}};\n")
    string(APPEND rows "    {\"${name}\", {Script${i}, sizeof Script${i}}, {Info${i}, sizeof Info${i}}},\n")
    math(EXPR i "${i} + 1")
endforeach()
string(APPEND text "\nconstexpr EmbeddedExample Examples[] = {\n${rows}};\n\n} // namespace\n\n")
string(APPEND text "std::span<const EmbeddedExample> embeddedExamples()\n{\n    return Examples;\n}\n\n} // namespace script\n")
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${text}" @ONLY)
