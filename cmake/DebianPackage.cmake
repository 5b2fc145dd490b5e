# pellora_package: the Debian package of this build's edition, made from its program and
# resource root by tools/package/build-deb.sh into <build>/package/. An optimised build of the
# game alone (presets game and game-egg) is what it is meant for; ./play --package builds it.
if(NOT TARGET pellora)
    return()
endif()
add_custom_target(pellora_package
    COMMAND bash ${PROJECT_SOURCE_DIR}/tools/package/build-deb.sh
            --program $<TARGET_FILE:pellora> --resources ${PELLORA_RESOURCE_ROOT}
            --name ${PELLORA_PROGRAM_NAME} --edition ${PELLORA_EDITION}
            --version ${PROJECT_VERSION} --out ${CMAKE_BINARY_DIR}/package
    COMMENT "Making the Debian package of ${PELLORA_PROGRAM_NAME} ${PROJECT_VERSION}"
    VERBATIM)
add_dependencies(pellora_package pellora pellora_assets)
