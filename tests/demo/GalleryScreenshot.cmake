# The program zephra-gallery itself: --page and --skin on the headless screen end by themselves with
# status 0, write a PNG and leave the automation tree of what it showed.
# cmake -DGALLERY=<exe> -DWORK=<scratch folder> -P GalleryScreenshot.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env ZEPHRA_BACKEND=headless ZEPHRA_UI_DUMP=${WORK}/tree.json
                        ${GALLERY} --page 3 --skin 2 --window --screenshot ${WORK}/gallery.png
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zephra-gallery exited with ${rc}\n${out}\n${err}")
endif()
file(READ ${WORK}/gallery.png signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "zephra-gallery wrote no PNG\n${out}")
endif()
file(READ ${WORK}/tree.json tree)
foreach(expected "\"class\": \"TGalleryForm\"" "\"skin\": {\"index\": 2, \"name\": \"Classic\"}"
                 "\"name\": \"TreeView1\"" "\"name\": \"ListView1\"")
  string(FIND "${tree}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the automation tree lacks ${expected}:\n${tree}")
  endif()
endforeach()

# The page after the first form's pages is the second form's "Engine controls" page.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ZEPHRA_BACKEND=headless ZEPHRA_UI_DUMP=${WORK}/engine.json
                        ${GALLERY} --page 5 --skin 1 --window --screenshot ${WORK}/engine.png
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zephra-gallery --page 5 exited with ${rc}\n${out}\n${err}")
endif()
file(READ ${WORK}/engine.png signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "zephra-gallery --page 5 wrote no PNG\n${out}")
endif()
file(READ ${WORK}/engine.json tree)
foreach(expected "\"class\": \"TGalleryEngineForm\"" "\"skin\": {\"index\": 1, \"name\": \"Glacier\"}"
                 "\"name\": \"EnginePage\"" "\"name\": \"zpMainMenuBar1\"" "\"name\": \"Edit2\"")
  string(FIND "${tree}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the automation tree of --page 5 lacks ${expected}:\n${tree}")
  endif()
endforeach()

# The page after that is the MDI page: the main form with its three children.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ZEPHRA_BACKEND=headless ZEPHRA_UI_DUMP=${WORK}/mdi.json
                        ${GALLERY} --page 6 --skin 0 --window --screenshot ${WORK}/mdi.png
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zephra-gallery --page 6 exited with ${rc}\n${out}\n${err}")
endif()
file(READ ${WORK}/mdi.png signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "zephra-gallery --page 6 wrote no PNG\n${out}")
endif()
file(READ ${WORK}/mdi.json tree)
foreach(expected "\"class\": \"TGalleryMdiForm\"" "\"skin\": {\"index\": 0, \"name\": \"Obsidian\"}"
                 "\"name\": \"zpMainMenuBar1\"" "\"name\": \"zpMDITabsBar1\"")
  string(FIND "${tree}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the automation tree of --page 6 lacks ${expected}:\n${tree}")
  endif()
endforeach()
