/* Each planted copy of a mapper's resources is a library of resources only; this is its one
   object file. */
int dialog_layout_planted_marker = 0;
