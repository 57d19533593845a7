# Shared build helpers.

# Adds FOLDER itself when it has a CMakeLists.txt, else each direct child folder that has one.
function(qm_add_subdirectories folder)
  set(root "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  if(EXISTS "${root}/CMakeLists.txt")
    add_subdirectory("${root}")
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true "${root}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()

function(qm_apply_sanitizers)
  if(QM_SANITIZE)
    list(JOIN QM_SANITIZE "," sanitizers)
    add_compile_options(-fsanitize=${sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${sanitizers})
  endif()
endfunction()

# qm_npm_install_if_missing(FILE ...): runs `npm ci` in the calling folder unless every FILE is there.
# scripts/setup does this too; doing it here keeps a plain configure working in a fresh tree.
function(qm_npm_install_if_missing)
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS "${file}")
      execute_process(COMMAND npm ci --no-audit --no-fund --loglevel=error
                      WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" RESULT_VARIABLE npm_result)
      if(NOT npm_result EQUAL 0)
        message(FATAL_ERROR "npm ci failed in ${CMAKE_CURRENT_SOURCE_DIR}: run scripts/setup")
      endif()
      return()
    endif()
  endforeach()
endfunction()

# Project-wide warnings for our own targets.
function(qm_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  # GCC 12 at -O2 reports -Wrestrict for short literals assigned to or joined with std::string inside the
  # standard library's own memcpy: a known false positive of that compiler, not of our code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# qm_add_test_suite(NAME SOURCES a.cpp ... LIBS lib ...): one GoogleTest executable, each test a CTest test,
# and the executable run whole as one more CTest test, labelled "whole": there a test that leans on what an
# earlier one left behind, or on a freed object's address, fails.
function(qm_add_test_suite name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  qm_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS whole)
endfunction()

# qm_add_benchmark(NAME SOURCES a.cpp ... LIBS lib ...): one Google Benchmark executable.
function(qm_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  qm_warnings(${name})
endfunction()
