-- A step's title in every content language: "baslik" stays the German title, "baslik_ceviri"
-- holds the title per language code ({"tr": …, "en": …}); the client shows the learner's
-- interface language and falls back to "baslik". Steps written without translations (a
-- course's own path) keep the empty object.
alter table public.lernpfad_adim add column baslik_ceviri jsonb not null default '{}'
  check (jsonb_typeof(baslik_ceviri) = 'object');
