"""Generator of the demo German content: paradigms, token analyses and sentence indexes."""
