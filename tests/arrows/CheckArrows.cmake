# Checks the include arrows of src/. Run by ctest as the test "arrows":
#   cmake -DSOURCE_DIR=<src> -DAREAS="format:|store:|shell:store|..." -P CheckArrows.cmake
# AREAS names every core area with the areas it may include. A core area may include itself
# and the areas listed for it, and never a window folder (*/ui/). A window folder may
# include any core area and any window folder. The programs (app, cli's main) sit on top.
# The format area must not reach the database either.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" areas "${AREAS}")
set(core_areas)
foreach(entry IN LISTS areas)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 name)
  list(LENGTH parts n)
  set(uses "")
  if(n GREATER 1)
    list(GET parts 1 uses)
    string(REPLACE "," ";" uses "${uses}")
  endif()
  list(APPEND core_areas ${name})
  set(allowed_${name} ${name} ${uses})
endforeach()

set(faults)
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" area "${file}")
  if(NOT area IN_LIST core_areas OR file MATCHES "/ui/" OR file MATCHES "^cli/main\\.cpp$")
    continue() # windows and programs may include any core area
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"/]+)/([^\"]*)\"")
      set(target_area ${CMAKE_MATCH_1})
      set(target_path ${CMAKE_MATCH_2})
      if(target_path MATCHES "^ui/")
        list(APPEND faults "${file} includes the window folder ${target_area}/${target_path}")
      elseif(target_area IN_LIST core_areas AND NOT target_area IN_LIST allowed_${area})
        list(APPEND faults "${file} includes ${target_area}/${target_path}: ${area} may not use ${target_area}")
      endif()
    elseif(area STREQUAL "format" AND line MATCHES "SQLiteCpp")
      list(APPEND faults "${file} includes SQLiteCpp: the format knows no database")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Include arrows that the design does not allow:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "arrows: ${count} files checked")
