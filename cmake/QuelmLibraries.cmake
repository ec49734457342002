# Development builds make the client's and the server's libraries shared: the suite's many
# executables then link against them in a moment instead of each copying the same objects and
# their debug information. Released programs stay self-contained.
option(QUELM_SHARED_LIBRARIES "Build the project's libraries as shared libraries" OFF)
if(QUELM_SHARED_LIBRARIES)
  set(QUELM_LIBRARY_TYPE SHARED)
else()
  set(QUELM_LIBRARY_TYPE STATIC)
endif()

# Where a package puts those shared libraries; its programs find them from their own place.
set(QUELM_PRIVATE_LIBDIR "${CMAKE_INSTALL_LIBDIR}/quelm")

# quelm_install_program(<program> COMPONENT <component> LIBRARIES <library>...)
# Installs a program into the package of <component>, with the project's libraries it links
# when they are shared.
function(quelm_install_program program)
  cmake_parse_arguments(ARG "" "COMPONENT" "LIBRARIES" ${ARGN})
  install(TARGETS ${program} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT ${ARG_COMPONENT})
  if(NOT QUELM_SHARED_LIBRARIES)
    return()
  endif()
  install(TARGETS ${ARG_LIBRARIES} LIBRARY DESTINATION "${QUELM_PRIVATE_LIBDIR}"
          COMPONENT ${ARG_COMPONENT})
  file(RELATIVE_PATH libraries_from_program "/${CMAKE_INSTALL_BINDIR}" "/${QUELM_PRIVATE_LIBDIR}")
  set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/${libraries_from_program}")
  set_target_properties(${ARG_LIBRARIES} PROPERTIES INSTALL_RPATH "$ORIGIN")
endfunction()
