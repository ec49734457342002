# Collects the sources of one role folder, keeping only the platform files
# that belong to the OS being built for (picked by file suffix).
if(WIN32)
  set(QUELM_FOREIGN_PLATFORM_SUFFIXES _x11 _wayland _linux)
else()
  set(QUELM_FOREIGN_PLATFORM_SUFFIXES _win)
endif()

function(quelm_collect_sources out_var)
  set(collected)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp"
         "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h")
    foreach(file IN LISTS found)
      get_filename_component(stem "${file}" NAME_WE)
      set(keep TRUE)
      foreach(suffix IN LISTS QUELM_FOREIGN_PLATFORM_SUFFIXES)
        if(stem MATCHES "${suffix}$")
          set(keep FALSE)
        endif()
      endforeach()
      if(keep)
        list(APPEND collected "${file}")
      endif()
    endforeach()
  endforeach()
  set(${out_var} ${collected} PARENT_SCOPE)
endfunction()

# Warnings every target of ours is built with; the dev preset turns them into errors.
function(quelm_set_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra)
  elseif(MSVC)
    target_compile_options(${target} PRIVATE /W4)
  endif()
endfunction()
