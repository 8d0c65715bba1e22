# The strict preset: warnings past -Wall -Wextra, as errors, on every target that the engine, the
# application and the host define. The tests, the benchmarks and the tools keep -Wall -Wextra, and
# the system libraries' headers are outside the check (their imported targets are SYSTEM includes).
option(LUNADEX_STRICT "Build engine/, src/ and host/ with the strict warning set as errors" OFF)

set(LUNADEX_STRICT_WARNINGS -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wpedantic -Werror)

# Appends to `out` the targets defined in `dir` and in the folders below it.
function(lunadex_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    lunadex_targets_under(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives the strict warnings to every compiled target under the given source folders (each one already
# added with add_subdirectory). Called once every target exists, so new targets are covered unasked.
function(lunadex_apply_strict_warnings)
  if(NOT LUNADEX_STRICT)
    return()
  endif()
  set(checked 0)
  foreach(dir IN LISTS ARGN)
    lunadex_targets_under(${dir} targets)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        target_compile_options(${target} PRIVATE ${LUNADEX_STRICT_WARNINGS})
        math(EXPR checked "${checked} + 1")
      endif()
    endforeach()
  endforeach()
  message(STATUS "Strict warnings as errors on ${checked} targets")
endfunction()
