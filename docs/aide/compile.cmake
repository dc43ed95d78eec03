# Compiles the user guide in TRAVAIL (where volta_figures wrote figures/) and copies it to
# CIBLE: latex twice (contents and references), dvips, ps2pdf. pst-circ draws in PostScript,
# hence the DVI route. Any failure stops the build with the end of the LaTeX log, and
# leaves no stale guide behind.
cmake_minimum_required(VERSION 3.22)
file(REMOVE ${CIBLE} ${TRAVAIL}/voltadraw.dvi ${TRAVAIL}/voltadraw.ps ${TRAVAIL}/voltadraw.pdf)

# Stops with `texte` and, from the log `journal`, the first TeX error ("! ...") with what
# follows it (the end of the log when there is none).
function(echec texte journal)
  file(REMOVE ${CIBLE})
  set(extrait "")
  if(EXISTS "${journal}")
    file(READ ${journal} log)
    string(FIND "${log}" "\n!" i)
    if(i LESS 0)
      string(LENGTH "${log}" n)
      math(EXPR i "${n} - 1500")
      if(i LESS 0)
        set(i 0)
      endif()
    endif()
    string(SUBSTRING "${log}" ${i} 1500 extrait)
  endif()
  message(FATAL_ERROR "${texte}\n${extrait}")
endfunction()

foreach(passe 1 2)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env TEXINPUTS=${SOURCES}: max_print_line=10000
            ${LATEX} -interaction=nonstopmode -halt-on-error -no-shell-escape voltadraw.tex
    WORKING_DIRECTORY ${TRAVAIL}
    RESULT_VARIABLE r OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT r EQUAL 0)
    echec("voltadraw.tex does not compile (latex, pass ${passe}):"
          ${TRAVAIL}/voltadraw.log)
  endif()
endforeach()

execute_process(COMMAND ${DVIPS} -q voltadraw.dvi -o voltadraw.ps
  WORKING_DIRECTORY ${TRAVAIL} RESULT_VARIABLE r OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT r EQUAL 0)
  echec("dvips failed: ${sortie}" "")
endif()
execute_process(COMMAND ${PS2PDF} -dALLOWPSTRANSPARENCY voltadraw.ps voltadraw.pdf
  WORKING_DIRECTORY ${TRAVAIL} RESULT_VARIABLE r OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
# Ghostscript reports a PostScript error on its output and may still exit with 0.
if(NOT r EQUAL 0 OR sortie MATCHES "Error" OR NOT EXISTS ${TRAVAIL}/voltadraw.pdf)
  echec("ps2pdf failed: ${sortie}" "")
endif()
file(COPY_FILE ${TRAVAIL}/voltadraw.pdf ${CIBLE})
