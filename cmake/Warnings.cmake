# Warnings for the project's own targets (ODE keeps its own flags).
function(tobb_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
