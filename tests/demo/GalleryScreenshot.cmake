# The program zephra-gallery itself: --page and --skin on the headless screen end by themselves with
# status 0, write a PNG and leave the automation tree of what it showed.
# cmake -DGALLERY=<exe> -DWORK=<scratch folder> -P GalleryScreenshot.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Shows one page with one skin, checks the PNG's signature and that the tree names each of the
# expected texts.
function(check_page name page skin)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ZEPHRA_BACKEND=headless ZEPHRA_UI_DUMP=${WORK}/${name}.json
                          ${GALLERY} --page ${page} --skin ${skin} --window --screenshot ${WORK}/${name}.png
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zephra-gallery --page ${page} exited with ${rc}\n${out}\n${err}")
  endif()
  file(READ ${WORK}/${name}.png signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "zephra-gallery --page ${page} wrote no PNG\n${out}")
  endif()
  file(READ ${WORK}/${name}.json tree)
  foreach(expected ${ARGN})
    string(FIND "${tree}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the automation tree of --page ${page} lacks ${expected}:\n${tree}")
    endif()
  endforeach()
endfunction()

check_page(gallery 3 2 "\"class\": \"TGalleryForm\"" "\"skin\": {\"index\": 2, \"name\": \"Classic\"}"
           "\"name\": \"TreeView1\"" "\"name\": \"ListView1\"")
# The page after the first form's pages is the second form's "Engine controls" page.
check_page(engine 5 1 "\"class\": \"TGalleryEngineForm\"" "\"skin\": {\"index\": 1, \"name\": \"Glacier\"}"
           "\"name\": \"EnginePage\"" "\"name\": \"zpMainMenuBar1\"" "\"name\": \"Edit2\"")
# The page after that is the MDI page: the main form with its three children.
check_page(mdi 6 0 "\"class\": \"TGalleryMdiForm\"" "\"skin\": {\"index\": 0, \"name\": \"Obsidian\"}"
           "\"name\": \"zpMainMenuBar1\"" "\"name\": \"zpMDITabsBar1\"" "\"name\": \"Child2\"")
