# A library made of whole source folders, less any main.cpp.
#
# Each layer gets an include folder of its own with links to just its folders. A file can therefore include only the
# layers that its target links to, and an include in the wrong direction does not compile.
function(add_layer name)
    set(include_folder ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_folder})
    set(sources)
    foreach(folder IN LISTS ARGN)
        cmake_path(GET folder FILENAME link_name)
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${include_folder}/${link_name} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_folder})
    target_precompile_headers(${name} PRIVATE ${common_headers})
endfunction()

# A program made of one main.cpp and the libraries that follow.
function(add_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
