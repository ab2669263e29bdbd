# velmora_library(<name> [PUBLIC <libraries>] [PRIVATE <libraries>])
# Makes a static library of every source file in and under the current folder.
function(velmora_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
endfunction()

# The linker notices a call to a higher floor; this also catches an include of one.
add_custom_target(check-floors ALL COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-floors COMMENT "Checking the floors")
