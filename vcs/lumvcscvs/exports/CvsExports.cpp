// The export family of the CVS adaptor.
