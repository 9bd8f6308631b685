# The version as the program and its packages show it: the major number and the minor in two digits, "1.00".
# The project includes this after project(); tools/release.sh runs it on its own (cmake -P), when it reads the
# version from the project's one place for it, CMakeLists.txt's project(), and prints the text.
if(CMAKE_SCRIPT_MODE_FILE)
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../CMakeLists.txt project_line REGEX "^project\\(ringcalc VERSION ")
    if(NOT project_line MATCHES "VERSION ([0-9]+)\\.([0-9]+)")
        message(FATAL_ERROR "CMakeLists.txt: no project(ringcalc VERSION MAJOR.MINOR...)")
    endif()
    set(PROJECT_VERSION_MAJOR ${CMAKE_MATCH_1})
    set(PROJECT_VERSION_MINOR ${CMAKE_MATCH_2})
endif()
if(PROJECT_VERSION_MINOR LESS 10)
    set(RINGCALC_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.0${PROJECT_VERSION_MINOR}")
else()
    set(RINGCALC_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
endif()
if(CMAKE_SCRIPT_MODE_FILE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${RINGCALC_VERSION_TEXT})
endif()
