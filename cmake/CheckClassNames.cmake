# Fails when two headers define a type of the same name in the same namespace. Neither the compiler nor the linker
# notices: their inline functions are silently merged, and the program crashes somewhere else.

file(GLOB_RECURSE headers RELATIVE ${SOURCE} ${SOURCE}/*.h)
foreach(header IN LISTS headers)
    file(STRINGS ${SOURCE}/${header} lines REGEX "^(namespace|class|struct|enum class) [A-Za-z0-9_:]+( final)? [:{]")
    set(space "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^namespace ([A-Za-z0-9_:]+)")
            string(REPLACE "::" "." space ${CMAKE_MATCH_1})
        elseif(line MATCHES "^(class|struct|enum class) ([A-Za-z0-9_]+) ")
            set(type ${space}.${CMAKE_MATCH_2})
            if(DEFINED home.${type} AND NOT "${home.${type}}" STREQUAL header)
                message(SEND_ERROR "${CMAKE_MATCH_2} is defined in both ${home.${type}} and ${header}")
            endif()
            set(home.${type} ${header})
        endif()
    endforeach()
endforeach()
