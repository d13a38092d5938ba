# Libraries the 64-bit program loads when it first calls into them rather
# than at start: the shell, COM, the common controls and dialogs, sound and
# the session notices. Nothing of them is needed to paint the panel, and
# mapping them at start costs Wine some 40 ms and 2 MB before the first
# paint. For each, a delay-load import library is made at configure time
# from MinGW-w64's import library (every name it exports) and stands in for
# it under the same name, so the code links as before. The 32-bit build
# keeps ordinary imports: its decorated names would need their own lists.
set(PELVANE_DELAY_LOADED shell32 ole32 comdlg32 comctl32 winmm wtsapi32)

function(pelvane_delay_load_libraries)
  if(NOT MINGW OR NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
    return()
  endif()
  find_program(PELVANE_DLLTOOL NAMES ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-dlltool dlltool REQUIRED)
  if(NOT CMAKE_NM)
    message(FATAL_ERROR "delay loading needs the MinGW-w64 nm")
  endif()
  set(out ${CMAKE_BINARY_DIR}/delay-load)
  file(MAKE_DIRECTORY ${out})
  foreach(dll IN LISTS PELVANE_DELAY_LOADED)
    find_library(import_lib_${dll} NAMES lib${dll}.a REQUIRED NO_CACHE)
    execute_process(COMMAND ${CMAKE_NM} ${import_lib_${dll}} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "cannot list ${import_lib_${dll}}")
    endif()
    string(REGEX MATCHALL "[\r\n][0-9a-fA-F ]+ I __imp_[A-Za-z0-9_]+" imports "${symbols}")
    set(def "LIBRARY ${dll}.dll\nEXPORTS\n")
    set(names "")
    foreach(line IN LISTS imports)
      string(REGEX REPLACE ".* I __imp_" "" name "${line}")
      list(APPEND names ${name})
    endforeach()
    list(REMOVE_DUPLICATES names)
    list(SORT names)
    list(JOIN names "\n" body)
    file(WRITE ${out}/${dll}.def "${def}${body}\n")
    execute_process(COMMAND ${PELVANE_DLLTOOL} --input-def ${out}/${dll}.def --dllname ${dll}.dll
                            --output-delaylib ${out}/lib${dll}_delay.a RESULT_VARIABLE failed)
    if(failed OR NOT names)
      message(FATAL_ERROR "cannot make the delay-load library of ${dll}")
    endif()
    add_library(${dll} STATIC IMPORTED GLOBAL)
    set_target_properties(${dll} PROPERTIES IMPORTED_LOCATION ${out}/lib${dll}_delay.a
                                            INTERFACE_LINK_LIBRARIES delayimp)
  endforeach()
endfunction()

pelvane_delay_load_libraries()
