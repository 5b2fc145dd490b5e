# pellora_test_home(TEST...): the tests run with HOME, the XDG folders and TMPDIR in a folder
# of their own in the build tree, for tests that start programs which keep settings, caches or
# sockets there (Tiled, matplotlib): the developer's own folders stay as they were.
function(pellora_test_home)
    foreach(test ${ARGN})
        set(home ${CMAKE_CURRENT_BINARY_DIR}/test-home/${test})
        file(MAKE_DIRECTORY ${home}/config ${home}/cache ${home}/data ${home}/state ${home}/tmp)
        # The runtime folder must be the user's alone, or Qt makes one of its own in TMPDIR.
        file(MAKE_DIRECTORY ${home}/runtime)
        file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
            HOME=${home} XDG_CONFIG_HOME=${home}/config XDG_CACHE_HOME=${home}/cache
            XDG_DATA_HOME=${home}/data XDG_STATE_HOME=${home}/state
            XDG_RUNTIME_DIR=${home}/runtime TMPDIR=${home}/tmp MPLCONFIGDIR=${home}/config/matplotlib)
    endforeach()
endfunction()
