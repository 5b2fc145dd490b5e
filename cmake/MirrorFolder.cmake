# cmake -DSOURCE=<folder> -DTARGET=<folder> -DSTAMP=<file> -P MirrorFolder.cmake
# Makes TARGET an exact copy of SOURCE: changed and new files are copied, files that are no
# longer in SOURCE are removed. Used for the committed asset folders of the resource root.
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${TARGET})
file(GLOB_RECURSE wanted RELATIVE ${SOURCE} ${SOURCE}/*)
file(GLOB_RECURSE present RELATIVE ${TARGET} ${TARGET}/*)
foreach(relative ${present})
    if(NOT relative IN_LIST wanted)
        file(REMOVE ${TARGET}/${relative})
    endif()
endforeach()
foreach(relative ${wanted})
    get_filename_component(folder ${TARGET}/${relative} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${SOURCE}/${relative} ${TARGET}/${relative} ONLY_IF_DIFFERENT)
endforeach()
file(TOUCH ${STAMP})
