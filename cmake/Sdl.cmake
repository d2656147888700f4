# SDL2 and its companions, each through its own CMake package where the platform ships one (as Debian,
# an SDL built from source and Android's do) and through pkg-config otherwise. The game links the
# cv::SDL2... targets and does not care which way they were found.
function(cv_find_sdl target package pkg_config_name)
  find_package(${package} CONFIG QUIET)
  if(TARGET ${package}::${package})
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(${target} INTERFACE ${package}::${package})
  else()
    pkg_check_modules(${package}_PC REQUIRED IMPORTED_TARGET GLOBAL ${pkg_config_name})
    add_library(${target} ALIAS PkgConfig::${package}_PC)
  endif()
endfunction()

cv_find_sdl(cv::SDL2 SDL2 sdl2)
cv_find_sdl(cv::SDL2_image SDL2_image SDL2_image)
cv_find_sdl(cv::SDL2_ttf SDL2_ttf SDL2_ttf)
cv_find_sdl(cv::SDL2_mixer SDL2_mixer SDL2_mixer)
