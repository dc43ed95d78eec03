# For a person: a diagram's screen and pictures side by side (scripts/compare.sh builds and
# runs it). Defined whatever the test options, so that the script works in the build folder of
# scripts/run.sh too; built by default only with the tests.
find_program(VOLTA_PDFLATEX pdflatex)
find_program(VOLTA_LATEX latex)
find_program(VOLTA_DVIPS dvips)
find_program(VOLTA_GS gs)
# Only the LaTeX tests read a page's text; the harness names the tool all the same.
find_program(VOLTA_PDFTOTEXT pdftotext)
if(NOT VOLTA_PDFTOTEXT)
  set(volta_pdftotext pdftotext)
else()
  set(volta_pdftotext ${VOLTA_PDFTOTEXT})
endif()
if(NOT VOLTA_PDFLATEX OR NOT VOLTA_LATEX OR NOT VOLTA_DVIPS OR NOT VOLTA_GS)
  message(STATUS "latex_compare not defined: pdflatex, latex, dvips or gs not found")
  return()
endif()
set(volta_latex ${CMAKE_CURRENT_LIST_DIR})
add_executable(latex_compare ${volta_latex}/fidelite/compare.cpp ${volta_latex}/fidelite/fidelite.cpp ${volta_latex}/latex_harness.cpp)
target_include_directories(latex_compare PRIVATE ${volta_latex} ${volta_latex}/fidelite ${volta_latex}/../kernel)
target_compile_definitions(latex_compare PRIVATE
  VOLTA_PDFLATEX="${VOLTA_PDFLATEX}" VOLTA_LATEX="${VOLTA_LATEX}"
  VOLTA_DVIPS="${VOLTA_DVIPS}" VOLTA_GS="${VOLTA_GS}" VOLTA_PDFTOTEXT="${volta_pdftotext}")
target_link_libraries(latex_compare PRIVATE voltau voltasupport)
if(NOT VOLTA_TESTS)
  set_target_properties(latex_compare PROPERTIES EXCLUDE_FROM_ALL ON)
endif()
