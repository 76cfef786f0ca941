# Run by cpack after it has written the package (CPACK_POST_BUILD_SCRIPTS). CPack gives a package
# with a shared object under /usr/lib postinst and postrm scripts that run ldconfig. korvent's only
# one, the PDF module in /usr/lib/korvent, is loaded by its path from a folder the dynamic linker
# never searches, so ldconfig has nothing to do; and a postrm would keep the package listed as
# "config-files" after apt-get remove. The package is built again without the two scripts.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    set(tree ${deb}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${tree}/DEBIAN/postinst ${tree}/DEBIAN/postrm)
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build ${tree} ${deb}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
