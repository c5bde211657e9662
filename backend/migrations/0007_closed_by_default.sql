-- Closed by default: what a migration creates from here on is reachable by the
-- request roles (anon, authenticated) only where the migration grants it.
--
--   * New functions are executable by nobody but their owner: every migration
--     grants execute on its procedures explicitly, to exactly the roles that
--     call them (authenticated; anon only for calls without a session).
--   * New tables and views in public are no longer readable by anon by default
--     (authenticated keeps its default table rights; row-level security, which
--     every public table has, decides what it sees).
--   * The helpers in ic are executable only where a procedure or a policy calls
--     them in the caller's own context (listed below); triggers and everything
--     new in ic are closed.
--   * The request roles cannot create temporary tables.
--
-- backend/exposure.txt lists what the request roles may reach; a test compares
-- a freshly migrated database with it (see backend/README.md).

-- Functions: the built-in default (execute for PUBLIC) is removed for every
-- schema, and the earlier grant of 0001 to both request roles in public too.
alter default privileges revoke execute on functions from public;
alter default privileges in schema public revoke execute on functions from anon, authenticated;
-- Tables and views in public: no longer readable without a session by default.
alter default privileges in schema public revoke select on tables from anon;

-- A trigger function needs no execute right of its callers.
revoke all on function public.set_updated_at() from public, anon, authenticated;

-- The helpers of ic: closed, then opened for what the procedures and the
-- row-level security policies call as the caller (they read only the caller's
-- own claims, their arguments, or rows that row-level security already limits).
revoke all on all functions in schema ic from public, anon, authenticated;
grant execute on function
  ic.misafir_mi(),
  ic.bos_ise_null(anyarray),
  ic.kullanici_kimligi(),
  ic.uye_kimligi(),
  ic.istatistik_tablosu(text),
  ic.ceviri_tablosu(text),
  ic.kelimeogrenme_asama_mastery(uuid, integer)
  to authenticated;

-- No temporary tables for the request roles (the database's owner keeps them).
do $$
begin
  execute format('revoke temporary on database %I from public', current_database());
end
$$;
