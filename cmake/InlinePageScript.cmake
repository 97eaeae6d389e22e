# Writes the page's index.html with its loader script inline: a script of its own would be one
# more request, answered only after the page itself, before the game's module and resources are
# asked for. Run as cmake -DPAGE=... -DSCRIPT=... -DOUTPUT=... -P InlinePageScript.cmake.
file(READ ${PAGE} page)
file(READ ${SCRIPT} script)
get_filename_component(name ${SCRIPT} NAME)
set(tag "<script src=\"${name}\"></script>")
string(FIND "${page}" "${tag}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no ${tag} to put the script in")
endif()
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds </script, which would end the inline script early")
endif()
string(REPLACE "${tag}" "<script>\n${script}</script>" page "${page}")
file(WRITE ${OUTPUT} "${page}")
