# The resource root of every run, test and tool: ${CMAKE_BINARY_DIR}/assets with the
# folders the game searches. Atlases are rasterised and packed from assets-src/art, the
# sounds synthesised from assets-src/sounds; fonts, layouts, maps (tmx) and the
# configuration file (config) are copied from assets/. Each output depends on its own
# sources, so a rebuild only redoes what changed, and the atlases and sounds are
# independent commands that run in parallel.

set(PELLORA_RESOURCE_ROOT ${CMAKE_BINARY_DIR}/assets)
set(PELLORA_CONTACT_SHEET ${CMAKE_BINARY_DIR}/assets-contact-sheet.png)

# A Python 3 that has Pillow (the system one on Debian; a PATH python may lack it).
find_program(PELLORA_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(PELLORA_SOX sox REQUIRED)
find_program(PELLORA_LAME lame REQUIRED)
if(NOT PELLORA_ASSET_PYTHON)
    find_program(system_python python3 PATHS /usr/bin NO_DEFAULT_PATH)
    find_program(path_python python3)
    foreach(candidate ${system_python} ${path_python})
        execute_process(COMMAND ${candidate} -c "import PIL"
                        RESULT_VARIABLE no_pil OUTPUT_QUIET ERROR_QUIET)
        if(no_pil EQUAL 0)
            set(PELLORA_ASSET_PYTHON ${candidate} CACHE FILEPATH "Python 3 with Pillow")
            break()
        endif()
    endforeach()
    if(NOT PELLORA_ASSET_PYTHON)
        message(FATAL_ERROR "No python3 with Pillow found (Debian package python3-pil)")
    endif()
endif()

set(art_dir ${PROJECT_SOURCE_DIR}/assets-src/art)
set(atlaspack ${PROJECT_SOURCE_DIR}/tools/atlaspack/atlaspack.py)
set(asset_outputs)

# Atlases: one command per atlas writes its PNG and .plist at all three scales.
set(PELLORA_ATLASES control sprite content bubble egg game-bubble game-egg)
set(medium_atlas_files)
foreach(atlas ${PELLORA_ATLASES})
    file(GLOB svgs CONFIGURE_DEPENDS ${art_dir}/${atlas}/*.svg)
    # The list of frames is a dependency too, so removing an SVG repacks the atlas.
    set(manifest ${CMAKE_BINARY_DIR}/asset-lists/${atlas}.txt)
    string(REPLACE ";" "\n" frame_list "${svgs}")
    file(CONFIGURE OUTPUT ${manifest} CONTENT "${frame_list}\n" @ONLY)
    set(outputs)
    foreach(folder resources-small resources-medium resources-large)
        list(APPEND outputs ${PELLORA_RESOURCE_ROOT}/${folder}/${atlas}.png
                            ${PELLORA_RESOURCE_ROOT}/${folder}/${atlas}.plist)
    endforeach()
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${PELLORA_ASSET_PYTHON} ${atlaspack} --source ${art_dir}/${atlas}
                --name ${atlas} --out ${PELLORA_RESOURCE_ROOT}
                --rsvg ${PELLORA_RSVG_CONVERT} --jobs 2
        DEPENDS ${svgs} ${manifest} ${atlaspack}
        COMMENT "Packing atlas ${atlas}"
        VERBATIM)
    list(APPEND asset_outputs ${outputs})
    list(APPEND medium_atlas_files ${PELLORA_RESOURCE_ROOT}/resources-medium/${atlas}.png
                                   ${PELLORA_RESOURCE_ROOT}/resources-medium/${atlas}.plist)
endforeach()

# The reviewers' contact sheet of every frame of both editions.
set(sheet_font ${PROJECT_SOURCE_DIR}/assets/fonts/Comfortaa-Bold.ttf)
set(contactsheet ${PROJECT_SOURCE_DIR}/tools/atlaspack/contactsheet.py)
add_custom_command(
    OUTPUT ${PELLORA_CONTACT_SHEET}
    COMMAND ${PELLORA_ASSET_PYTHON} ${contactsheet} --root ${PELLORA_RESOURCE_ROOT}
            --font ${sheet_font} --out ${PELLORA_CONTACT_SHEET}
    DEPENDS ${medium_atlas_files} ${contactsheet} ${sheet_font}
    COMMENT "Drawing the art contact sheet"
    VERBATIM)
list(APPEND asset_outputs ${PELLORA_CONTACT_SHEET})

# Sounds: every recipe but the shared helpers becomes <recipe>.mp3.
set(sound_dir ${PROJECT_SOURCE_DIR}/assets-src/sounds)
set(synth ${PROJECT_SOURCE_DIR}/tools/soundsynth/synth.sh)
file(GLOB recipes CONFIGURE_DEPENDS ${sound_dir}/*.sh)
list(REMOVE_ITEM recipes ${sound_dir}/common.sh)
foreach(recipe ${recipes})
    get_filename_component(sound ${recipe} NAME_WE)
    set(mp3 ${PELLORA_RESOURCE_ROOT}/sounds/${sound}.mp3)
    add_custom_command(
        OUTPUT ${mp3}
        COMMAND bash ${synth} ${recipe} ${mp3}
        DEPENDS ${recipe} ${sound_dir}/common.sh ${synth}
        COMMENT "Synthesising sound ${sound}.mp3"
        VERBATIM)
    list(APPEND asset_outputs ${mp3})
endforeach()

# Committed assets: each folder is mirrored (changed files copied again, removed ones
# removed). The list of its files is a dependency, so adding or removing a file counts.
foreach(folder fonts layouts tmx config)
    set(source ${PROJECT_SOURCE_DIR}/assets/${folder})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*)
    set(manifest ${CMAKE_BINARY_DIR}/asset-lists/${folder}.txt)
    string(REPLACE ";" "\n" file_list "${files}")
    file(CONFIGURE OUTPUT ${manifest} CONTENT "${file_list}\n" @ONLY)
    set(stamp ${CMAKE_BINARY_DIR}/asset-lists/${folder}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DTARGET=${PELLORA_RESOURCE_ROOT}/${folder}
                -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/MirrorFolder.cmake
        DEPENDS ${files} ${manifest} ${PROJECT_SOURCE_DIR}/cmake/MirrorFolder.cmake
        COMMENT "Copying assets/${folder}"
        VERBATIM)
    list(APPEND asset_outputs ${stamp})
    # The game searches every folder, so each exists even while it is empty.
    file(MAKE_DIRECTORY ${PELLORA_RESOURCE_ROOT}/${folder})
endforeach()

add_custom_target(pellora_assets ALL DEPENDS ${asset_outputs})
